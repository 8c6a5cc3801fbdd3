#pragma once

#include <array>

#include "platform/scene/animator.h"
#include "platform/scene/label.h"
#include "platform/ui/animated_panel.h"

namespace darov {

/// The loading scene's picture, under its pop-ups.
struct TitleView {
    /// Moves the picture as a camera at this height would see it.
    void setCameraHeight(float height) const;

    Ref<Node> back;
    Ref<Node> front;
    /// Those of the four figures.
    std::array<Ref<Animator>, 4> eyes;

    /// Transparent until the end of the pan.
    Ref<Node> MainTitle;
    Ref<Node> CopyRight;

    Ref<AnimatedPanel> TouchGameObj;
    /// The whole screen.
    Ref<Node> touchArea;
    Ref<Node> LeftLine;
    Ref<Node> RightLine;

    Ref<AnimatedPanel> ConnectGameObj;
    Ref<Label> ConnectLebel;
};

/// Where the right-hand line comes to rest beside the touch prompt.
inline constexpr Vec2 kLineRest{433, -254};

TitleView buildTitleView(const Ref<Node>& stage);

}  // namespace darov
