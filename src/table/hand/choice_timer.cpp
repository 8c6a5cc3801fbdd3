/*
 * Sets the gauge once, waits until five seconds are left, then starts the timer sound and drains
 * the gauge by each frame's time. Stopping the sound is left to the caller.
 */
#include "table/hand/choice_timer.h"

#include "platform/host/host.h"

namespace darov::table {

Sequence runChoiceTimer(Ref<Gauge> gauge, TableSound* sound, float seconds) {
    constexpr float kBarTime = 5;
    gauge->setLevel(seconds / kBarTime);
    if (seconds > kBarTime) co_await wait(seconds - kBarTime);

    sound->startTimer();
    for (float left = std::min(seconds, kBarTime); left > 0; left -= host().deltaTime()) {
        gauge->setLevel(left / kBarTime);
        co_await nextFrame();
    }
}

}  // namespace darov::table
