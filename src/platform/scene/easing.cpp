/*
 * Shapes progress from 0 to 1 with a table of "in" curves, from which eased() derives the "out"
 * and "in-out" forms by mirroring. tween() feeds it the time elapsed in a sequence, one step per
 * frame.
 */
#include "platform/scene/easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/host/host.h"

namespace darov {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four pieces of one parabola, each lifted by its floor so that they meet at 1: at t = 1/2.75 the
// first gives 1, and the second 0.25 + 0.75.
float bounceOut(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * std::pow(t - centre / 2.75f, 2.f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of Ease; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 6> kCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - bounceOut(1 - t); },
};

}  // namespace

float eased(Ease ease, float progress) {
    // The elastic curve only comes near 0 at its start, so the ends are set here.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // Relies on the order of Ease: OutBack is 11, so number is 10, which picks curve 3 and form 1,
    // "out".
    const auto number = static_cast<std::size_t>(ease) - 1;
    const auto in = kCurves[number / 3];
    switch (number % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

Sequence tween(float seconds, Ease ease, std::function<void(float)> apply) {
    // The small margin keeps rounding in the summed frame times from adding a frame. When
    // `seconds` is 0 the loop is skipped and only the final 1 is applied.
    for (float elapsed = 0; elapsed < seconds - 1e-5f; elapsed += host().deltaTime()) {
        apply(eased(ease, elapsed / seconds));
        co_await nextFrame();
    }
    apply(1);
}

}  // namespace darov
