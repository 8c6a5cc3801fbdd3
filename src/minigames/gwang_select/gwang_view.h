/*
 * Holds references to the nodes of the gwang screen that are written to or tapped after it has
 * been built. buildGwangSelect() fills them once; SadariManager keeps the whole GwangView and
 * hands a copy of the board's part to BetBoard.
 */
#pragma once

#include "minigames/gwang_select/gwang_bet.h"
#include "minigames/shared/game_frame.h"
#include "minigames/shared/glowing_button.h"

namespace darov {

/// What a bet is made with.
struct BetBoardView {
    struct Choice {
        Ref<Button> button;
        // Shown for the chosen card, while `cover` darkens the other one, or both when betting is
        // closed.
        Ref<Node> marker;
        Ref<Node> cover;
    };

    /// 3광, then 8광.
    std::array<Choice, 2> choices;
    /// The number is the button's caption.
    std::array<Ref<Button>, kGwangStakes.size()> stakes;
    GlowingButton bet;
    Ref<Label> prompt;
    Ref<Label> myBet;
};

struct GwangResultView {
    Ref<PopUp> popUp;
    Ref<Sprite> choice;
    Ref<Sprite> result;
    Ref<Sprite> verdict;
    Ref<Label> reward;
    Ref<Label> note;
    Ref<Button> ok;
};

struct GwangView {
    GameFrame frame;
    Ref<Label> round;
    Ref<Label> time;
    Ref<Button> history;
    BetBoardView board;

    Ref<MessagePopUp> warningPopUp;
    Ref<MessagePopUp> confirmPopUp;
    Ref<MessagePopUp> donePopUp;
    GwangResultView result;
    Ref<PopUp> historyPopUp;
    /// Round 1 first.
    std::array<Ref<Sprite>, kGwangRoundsPerDay> historySlots;
    Ref<PopUp> howToPopUp;
};

GwangView buildGwangSelect(const Ref<Node>& content, const Ref<Node>& popUps);

}  // namespace darov
