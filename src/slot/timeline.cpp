/*
 * Lays tweens out on a time axis and plays them by moving a clock forward. Append and Join fix
 * each step's start, and seek runs the callbacks of the steps that the clock has reached. The
 * curves and flashes reshape plain progress.
 */
#include "slot/timeline.h"

#include <algorithm>
#include <cmath>

namespace darov::Rotaval {
namespace {

// Frame times that add up to a step's length must end it, whatever their rounding.
constexpr double kSlack = 1e-5;
// Odd, so that a flash ends lit.
constexpr float kFlashSwings = 5;

}  // namespace

float Curve::operator()(float progress) const {
    return shape_ ? shape_(std::clamp(progress, 0.f, 1.f)) : eased(ease_, progress);
}

float Curve::thereAndBack(float progress) const {
    return (*this)(1 - std::abs(2 * progress - 1));
}

float progressOf(double elapsed, double duration) {
    return elapsed + kSlack >= duration ? 1 : static_cast<float>(std::max(elapsed, 0.0) / duration);
}

float outQuart(float progress) {
    return 1 - std::pow(1 - progress, 4.f);
}

float flash(float progress) {
    // A zigzag of five swings: progress 0.2 gives 1, 0.4 gives 0, and 1 gives 1.
    return 1 - std::abs(std::fmod(progress * kFlashSwings, 2.f) - 1);
}

float inFlash(float progress) {
    return eased(Ease::InQuad, flash(progress));
}

float inOutFlash(float progress) {
    return eased(Ease::InOutQuad, flash(progress));
}

void Timeline::Append(Tween tween) {
    // Moves the base that Join counts from to the present end: after a single 2-second step, the
    // new one starts at 2.
    lastAppendedAt_ = duration_;
    Join(std::move(tween));
}

void Timeline::Join(Tween tween, float delay) {
    tween.duration = std::max(tween.duration, kShortest);
    const double start = lastAppendedAt_ + delay;
    duration_ = std::max(duration_, start + tween.duration);
    steps_.push_back({std::move(tween), start});
}

void Timeline::seek(double time) {
    time_ = std::max(time_, time);
    // Goes by index and rereads the size, so steps that a callback adds are reached in the same
    // pass.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        if (time_ + kSlack < step.start) continue;
        // Marked before the call, so a nested seek does not start the step twice.
        if (!std::exchange(step.started, true) && step.tween.onStart) step.tween.onStart();
        if (step.finished) continue;

        const float progress = progressOf(time_ - step.start, step.tween.duration);
        step.finished = progress == 1;
        if (step.tween.onUpdate) step.tween.onUpdate(progress);
        if (progress == 1 && step.tween.onComplete) step.tween.onComplete();
    }
}

bool Timeline::isComplete() const {
    // Also true for a timeline without steps.
    return std::ranges::all_of(steps_, &Step::finished);
}

SharedTimeline timelineOf(Tween tween) {
    auto timeline = std::make_shared<Timeline>();
    timeline->Append(std::move(tween));
    return timeline;
}

Tween asTween(SharedTimeline timeline) {
    // The tween's length is fixed here; steps added to the timeline later do not lengthen it.
    return {.duration = static_cast<float>(timeline->duration()),
            .onUpdate = [timeline](float progress) { timeline->seek(progress * timeline->duration()); }};
}

}  // namespace darov::Rotaval
