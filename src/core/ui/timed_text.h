#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/label.h"

// Labels that change by themselves: countdowns and rotating hints.
namespace darov {

struct TimeParts {
    /// Negative time counts as none.
    explicit TimeParts(std::int64_t total);

    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
};

/// "남은 시간 : 1일 01시간 05분 09초"; the days only when there are any.
std::string remainingTimeText(std::int64_t seconds);

/// Calls `show` at once and then every second, from `seconds` down to 1, and ends a second after that.
Sequence countDown(std::int64_t seconds, std::function<void(std::int64_t)> show);

/// Counts down to the announced shutdown in minutes and seconds. `prefix` is markup for the running text.
Sequence SetTimeRemain_ServerDown(Ref<Label> label, std::string prefix, std::string endText);

/// For ever: fades a hint in over a second, fades it out `shownFor` seconds after it was set, and goes on to the next.
Sequence ChangeHintLabel(Ref<Label> label, std::vector<std::string> hints, double shownFor = 4);

}  // namespace darov
