#pragma once

#include "minigames/gwang_select/gwang_view.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The look of the choices, the stakes, the bet button and the prompt, which follows from the state of the round alone.
class BetBoard : public Behaviour {
public:
    enum class Phase {
        Open,
        /// The last minute, without a bet.
        Closed,
        Placed,
        Drawing,
    };

    explicit BetBoard(BetBoardView view) : view_(std::move(view)) {}

    /// `marked` is the bet as far as it has been chosen, or the one that was placed or is being drawn; `named` the one
    /// that the label names.
    void show(Phase phase, GwangBet marked, GwangBet named);

private:
    void showChoices(int choice);
    void showStakes(int stake);
    void showPrompt(bool shown, bool newPhase);
    Sequence Select_Gwang_FadeInOut();

    BetBoardView view_;
    Phase phase_ = Phase::Open;
};

}  // namespace darov
