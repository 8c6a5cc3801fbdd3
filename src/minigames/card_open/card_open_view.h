#pragma once

#include "minigames/card_open/card_view.h"
#include "minigames/card_open/result_window.h"
#include "minigames/card_open/reward_board.h"
#include "minigames/shared/game_frame.h"

namespace darov::cardopen {

/// A light that stays on a picked card, and the sparks with which it comes.
struct TouchEffect {
    void showAt(std::size_t slot) const;

    Ref<Node> light;
    Ref<Particles> sparks;
};

struct CardOpenView {
    GameFrame frame;
    CardViews cards;
    Ref<RewardBoard> board;
    Ref<Node> DardScreen;

    Ref<Button> Start_Btn;
    Ref<Node> start_button_particle;
    Ref<Node> Select_Touch_BG;
    Ref<Label> Select_Touch_Label;

    TouchEffect CardTouchEffect_Good_Card_1;
    /// For the first pick and the second.
    std::array<TouchEffect, 2> CardTouchEffect_Normal_Card;
    /// By Outcome.
    std::array<Ref<ResultWindow>, 4> windows;
    Ref<MessagePopUp> OneButtonPopUp;
};

CardOpenView buildCardOpen(const Ref<Node>& content, const Ref<Node>& popUps);

}  // namespace darov::cardopen
