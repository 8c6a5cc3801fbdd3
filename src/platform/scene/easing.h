#pragma once

#include <functional>

#include "platform/host/sequence.h"

namespace darov {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps progress from 0 to 1; exactly 0 before and exactly 1 after.
float eased(Ease ease, float progress);

/// Calls `apply` once a frame with the eased progress, first with 0 and last with exactly 1.
Sequence tween(float seconds, Ease ease, std::function<void(float)> apply);

}  // namespace darov
