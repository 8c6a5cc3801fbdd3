#pragma once

#include <functional>
#include <utility>

#include "platform/host/weak.h"

namespace darov {

/// A device's answer to a receiver that may be gone by then, in which case it is dropped.
///
///     host().devices().signIn().authenticate({this, [this](bool success) { signedIn(success); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Weak<Tracked> receiver, std::function<void(Args...)> call)
        : receiver_(std::move(receiver)), call_(std::move(call)) {}

    explicit operator bool() const { return receiver_ && call_; }
    void operator()(Args... args) const {
        if (*this) call_(std::move(args)...);
    }

private:
    Weak<Tracked> receiver_;
    std::function<void(Args...)> call_;
};

}  // namespace darov
