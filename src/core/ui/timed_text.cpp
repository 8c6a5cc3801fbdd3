/*
 * Formats remaining time and runs the sequences that keep a label changing: a countdown by whole
 * seconds and a rotation of hints. countDown() does the timing and leaves the display to its
 * callback.
 */
#include "core/ui/timed_text.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "platform/host/host.h"

namespace darov {

// Negative totals count as zero. 90,061 seconds give 1 day, 1 hour, 1 minute and 1 second.
TimeParts::TimeParts(std::int64_t total) {
    total = std::max<std::int64_t>(total, 0);
    days = total / 86'400;
    hours = static_cast<int>(total / 3600 % 24);
    minutes = static_cast<int>(total / 60 % 60);
    seconds = static_cast<int>(total % 60);
}

std::string remainingTimeText(std::int64_t seconds) {
    const TimeParts left(seconds);
    return fmt::format("남은 시간 : {}{:02}시간 {:02}분 {:02}초", left.days > 0 ? fmt::format("{}일 ", left.days) : "",
                       left.hours, left.minutes, left.seconds);
}

Sequence countDown(std::int64_t seconds, std::function<void(std::int64_t)> show) {
    // A wait ends with a frame, a little late; aiming at whole seconds from the start keeps that from adding up.
    for (double due = host().time(); seconds > 0; --seconds) {
        show(seconds);
        due += 1;
        // If the first wait ends at 1.02 seconds, the next one lasts only 0.98.
        co_await wait(due - host().time());
    }
}

Sequence SetTimeRemain_ServerDown(Ref<Label> label, std::string prefix, std::string endText) {
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(secondsUntil(Darov::Instance().ServerOutTime)));
    // With no time left the label is not touched, not even with the end text.
    if (seconds <= 0) co_return;
    // The lambda may hold references because label and prefix live in this sequence's frame, which
    // outlasts the awaited countdown.
    co_await countDown(seconds, [&](std::int64_t left) {
        const TimeParts parts(left);
        label->setText(fmt::format("{}남은 시간 : {}분 {}초", prefix, parts.minutes, parts.seconds));
    });
    label->setText(std::move(endText));
}

Sequence ChangeHintLabel(Ref<Label> label, std::vector<std::string> hints, double shownFor) {
    label->fadeTo(0, 0);
    // Has no end of its own and runs until it is stopped. Each hint takes shownFor plus one
    // second, with the fade in counted in shownFor.
    for (std::size_t index = 0;; index = (index + 1) % hints.size()) {
        label->setText(hints[index]);
        label->fadeTo(1, 1);
        co_await wait(shownFor);
        label->fadeTo(0, 1);
        co_await wait(1);
    }
}

}  // namespace darov
