#pragma once

#include "platform/scene/animator.h"

namespace darov {

/// A character who leaps up from below the stage, dances for a win and drops out again.
struct RouletteSkeletonAniLeft {
    void PlayAni() const { Leftani->play("animation"); }
    void EndAni() const { Leftani->stop(); }

    /// Hidden until the first win.
    Ref<Node> character;
    Ref<Animator> Leftani;
};

std::vector<RouletteSkeletonAniLeft> addDancers(const Ref<Node>& parent);

}  // namespace darov
