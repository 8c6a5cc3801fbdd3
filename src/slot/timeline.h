#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/scene/easing.h"

namespace darov::Rotaval {

/// One of the engine's eases, or any other map of progress from 0 to 1.
class Curve {
public:
    Curve(Ease ease = Ease::OutQuad) : ease_(ease) {}
    Curve(float (*shape)(float)) : shape_(shape) {}

    float operator()(float progress) const;
    /// Rises in the first half and goes back the same way in the second.
    float thereAndBack(float progress) const;

private:
    Ease ease_ = Ease::Linear;
    float (*shape_)(float) = nullptr;
};

/// From 0 to 1, and 1 at once for a duration of 0.
float progressOf(double elapsed, double duration);

float outQuart(float progress);
/// These blink between start and end several times.
float flash(float progress);
float inFlash(float progress);
float inOutFlash(float progress);

/// One timed step. Each callback is optional; onUpdate is given plain progress, last with exactly 1.
struct Tween {
    float duration = 0;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
};

/// Tweens laid out in time. Unlike a Sequence it can be put together ahead, queued and skipped to its end.
class Timeline {
public:
    /// No tween is shorter.
    static constexpr float kShortest = 0.01f;

    /// After all that it holds.
    void Append(Tween tween);
    /// Alongside the tween appended last, `delay` after that one's start.
    void Join(Tween tween, float delay = 0);

    /// Never backwards. No callback is skipped, however long the jump.
    void seek(double time);
    void advance(float seconds) { seek(time_ + seconds); }
    void complete() { seek(duration_); }
    bool isComplete() const;
    double duration() const { return duration_; }

private:
    struct Step {
        Tween tween;
        double start;
        bool started = false;
        bool finished = false;
    };

    // A callback may add steps while they are walked.
    std::deque<Step> steps_;
    double lastAppendedAt_ = 0;
    double duration_ = 0;
    double time_ = 0;
};

using SharedTimeline = std::shared_ptr<Timeline>;

SharedTimeline timelineOf(Tween tween);
/// For playing one timeline inside another.
Tween asTween(SharedTimeline timeline);

}  // namespace darov::Rotaval
