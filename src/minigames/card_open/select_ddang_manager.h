#pragma once

#include "core/screens/mini_game_screens.h"
#include "minigames/card_open/card_animation.h"
#include "minigames/card_open/card_open_view.h"
#include "minigames/shared/mini_game_scene.h"

namespace darov {

/// The card-open game. The server has chosen both cards when a round begins: whichever two the player picks show them.
class SelectDDangManager : public MiniGameScene, public CardOpenScreen {
public:
    SelectDDangManager();

    void GameStart(const CardOpenRound& round) override;
    void DDangMiniGameFail() override;
    void NotEnoughStarChip() override { DDangMiniGameFail(); }
    void ReceviceSelect2Card() override { touchPossible = true; }
    void ReceviceSelect2Card_regame() override;

private:
    void start() override;

    void TouchStartBtn();
    void TouchCard(std::size_t slot);
    void ClickBack() override;
    void TouchStarChip();
    void CloseOneButtonPopUP() { closeWithClick(view_.OneButtonPopUp); }

    void ShowSelectTouch();
    Sequence showTouchText_Co();
    void hidePrompt();
    Sequence setCardTouchEffect(std::size_t slot, bool firstPick);
    Sequence OpenOtherCard();
    Sequence ShowResult();
    void ResetComplite();

    /// Takes away what the picks and the result have left on screen.
    void clearResult();
    /// Whatever was going on ends: a reply may come out of turn.
    void abandonRound();
    void offerRound(double glowDelay);

    cardopen::CardOpenView view_;
    cardopen::CardAnimation card_animation;
    EffectPlayer audio;
    EffectPlayer audio2;

    CardOpenRound round_;
    std::array<bool, cardopen::kSlots> isOpen{};
    int CardtouchCount = 0;
    bool CardTouchPossible = false;
    bool isReGame = false;
    /// The buttons and the back key are served.
    bool touchPossible = true;
};

}  // namespace darov
