#pragma once

#include "platform/device/callback.h"
#include "platform/host/behaviour.h"

namespace darov {

/// Base of the services that play a phone's part on a desktop. Their public fields are for tests to set and read.
class LocalService : public Behaviour {
protected:
    /// In the next frame, as no real service answers within the call.
    template <class... Args>
    void answer(Callback<Args...> callback, std::type_identity_t<Args>... args) {
        after(0, [callback, args...] { callback(args...); });
    }
};

}  // namespace darov
