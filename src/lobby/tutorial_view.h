#pragma once

#include <array>

#include "lobby/lobby_view.h"

namespace darov {

/// One control of the lobby, explained.
struct TutorialPicture {
    /// The speech bubble and the frame around the control; transparent at first.
    Ref<Node> explanation;
    /// The piece of the backdrop that lies over the control.
    Ref<Node> lid;
};

struct TutorialPage {
    std::array<TutorialPicture, 3> pictures;
    Ref<Node> heading;
    Ref<AnimatedPanel> touchLabel;
};

struct TutorialView {
    /// Holds everything, and takes every touch.
    Ref<Node> BlackBack;
    std::array<TutorialPage, 3> pages;
};

TutorialView buildTutorial(const Ref<Node>& stage, const LobbyView& lobby);

}  // namespace darov
