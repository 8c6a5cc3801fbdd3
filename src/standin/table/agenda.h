#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace darov::standin {

/// The table's clock, in seconds since it opened, and what is to happen when. The host's sequences will not do:
/// they stand still while the client is paused.
class Agenda {
public:
    double now() const { return now_; }
    void after(double seconds, std::function<void()> event) {
        events_.emplace(now_ + std::max(0.0, seconds), std::move(event));
    }

    void advance(double seconds) {
        const double end = now_ + std::max(0.0, seconds);
        while (!events_.empty() && events_.begin()->first <= end) skipToNext();
        now_ = end;
    }

    /// False when there is nothing to wait for.
    bool skipToNext() {
        if (events_.empty()) return false;
        const auto event = events_.extract(events_.begin());
        now_ = event.key();
        event.mapped()();
        return true;
    }

private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> events_;
};

}  // namespace darov::standin
