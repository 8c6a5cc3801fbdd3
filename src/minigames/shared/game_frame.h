#pragma once

#include <vector>

#include "core/ui/pop_up.h"
#include "core/ui/wallet_bar.h"

// What the mini-games have in common on screen.
namespace darov {

/// A pop-up that asks before something is spent leaves more slowly than the rest.
inline constexpr float kQuestionCloseSeconds = 0.6f;

/// The bar above a game and the hint line under it. The game has the room from y = -312 to 280.
struct GameFrame {
    /// Not automatic: a game decides when a charge is shown.
    void showStarChips() const;

    /// Its origin is the bar's centre.
    Ref<Node> bar;
    Ref<Button> back;
    Ref<Button> howTo;
    Ref<Counter> starChip;
    Ref<Label> hint;
};

GameFrame addGameFrame(const Ref<Node>& parent, std::string title);

struct HowToStep {
    std::string picture;
    std::string text;
};

/// The rules, one to a row; six fit.
Ref<PopUp> addHowToPopUp(const Ref<Node>& popUps, const std::vector<HowToStep>& steps);

void openWithClick(const Ref<PopUp>& popUp);
void closeWithClick(const Ref<PopUp>& popUp);
void showNotEnoughStarChips(MessagePopUp& popUp);
void goToStarChipShop();

}  // namespace darov
