#pragma once

#include "platform/scene/animator.h"

namespace darov {

struct SplashView {
    /// Hidden until the mark is played.
    Ref<Node> mark;
    Ref<Animator> company_Ani;
};

inline constexpr char kSplashClip[] = "bloom";
inline constexpr float kSplashSeconds = 2.2f;

SplashView buildSplashView(const Ref<Node>& stage);

}  // namespace darov
