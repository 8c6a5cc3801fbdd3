#pragma once

#include "core/screens/mini_game_screens.h"
#include "minigames/roulette/roulette_view.h"
#include "minigames/shared/mini_game_scene.h"

namespace darov {

/// The lucky roulette. The server charges the spin and chooses the slice; the wheel only has to land on it.
class RouletteManager : public MiniGameScene, public RouletteScreen {
public:
    RouletteManager();

    void StartRoulette() override;
    void FailRouletteResult() override;

private:
    void start() override;

    void ClickStartBtn();
    void ClickBack() override;
    void TouchStarChip();
    void ShowHowToUsePopUp() { openWithClick(view_.HowToUsePopUp); }
    void ColseHowToUsePopUp() { closeWithClick(view_.HowToUsePopUp); }
    void CloseOneButtonPopUP() { closeWithClick(view_.OneButtonPopUp); }

    void check_freecoin();
    void check_event();
    Sequence ChangeEvent_Money();

    void showBettingButtonParticle();
    void hideBettingButtonParticle();

    Sequence CheckIsPlaying(int slice);
    Sequence showContentRoundAni(int slice);
    void playGameEndSound(int slice);
    Sequence showCoinParticle(int num);
    void TouchPossible();

    RouletteView view_;
    EffectPlayer audio;
    bool touch_possible = true;
    /// The event's prizes are on the wheel, or there is no event.
    bool check_event_end = false;
};

}  // namespace darov
