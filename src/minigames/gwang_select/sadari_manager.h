#pragma once

#include "core/screens/mini_game_screens.h"
#include "minigames/gwang_select/bet_board.h"
#include "minigames/gwang_select/black_and_red_manager.h"
#include "minigames/shared/mini_game_scene.h"

namespace darov {

/// The gwang-select game: one bet a round on 3광 or 8광, and the draw of each round that the player bet on.
class SadariManager : public MiniGameScene, public GwangSelectScreen {
public:
    SadariManager();

    void successBetting() override;
    void AlreadyBetting() override;
    void NewGameStart() override;

private:
    void start() override;
    void onResume() override;

    void showRound();
    void restartClock();
    Sequence SetTimeRemaining();
    void ShowThisGameMyBetting();

    void Select_3_Gwang() { selectGwang(k3Gwang); }
    void Select_8_Gwang() { selectGwang(k8Gwang); }
    void selectGwang(int choice);
    void selectStake(int stake);
    void TouchBetting_Btn();
    void Confirm_OK_btn();
    void Confirm_NO_btn() { closeWithClick(view_.confirmPopUp); }
    void ShowWarningPopUp(std::string title, std::string text);

    void ShowLastGame();
    Sequence beginDraw();
    void endDraw();
    void ShowLastGameResultPopUp();
    void EndAnimationAndRequestNew();

    void showResultButtonPopUp();
    void closeResultButtonPopUp() { closeWithClick(view_.historyPopUp); }
    void ShowHowToUsePopUp() { openWithClick(view_.howToPopUp); }
    void CloseHowtoUsePopUp() { closeWithClick(view_.howToPopUp); }
    void CloseWarningPopUp() { closeWithClick(view_.warningPopUp); }
    void CloseWarningPopUp2() { closeWithClick(view_.donePopUp); }
    void CloseResultPopUp();
    void TouchStarChip() { goToStarChipShop(); }

    GwangView view_;
    BetBoard board_;
    BlackAndRedManager AniManager;
    EffectPlayer audio_;

    /// The choice and the stake on screen, before they are a bet.
    int selected_value = kNoGwang;
    int bettingAmount = 0;
    /// The round's last minute.
    bool nobetting_time = false;

    bool isAnimation = false;
    /// The result pop-up has been closed: the label names no bet until the round's last minute names the last one
    /// again.
    bool resultSeen_ = false;
    /// What the draw is about. A copy, since a reply may overwrite the player's record while it runs.
    GwangBet drawnBet_;
    int drawnResult_ = kNoGwang;
};

}  // namespace darov
