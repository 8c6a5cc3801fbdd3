#pragma once

#include "core/screens/mini_game_screens.h"
#include "minigames/jewel_mine/jewel_alarm.h"
#include "minigames/jewel_mine/jewel_enchant.h"
#include "minigames/shared/mini_game_scene.h"

namespace darov {

/// Jewel mining: the clock and the miners while there is no jewel, then the jewel, to be exchanged or enchanted.
class JewelCatchManager : public MiniGameScene, public JewelScreen {
public:
    JewelCatchManager();

    void ShowMyJewel() override;
    void SuccessJewelChange() override;
    void SuccessJewelLevelUp() override;
    void FailJewelLevelUp(bool jewelKept) override;
    void FailJewel_NotEnoughChip() override;
    void Jewel_NotTime() override { enchant_.closeAtOnce(); }

private:
    void start() override;
    void onResume() override;

    void checkRemainTime();
    void showMining(bool mining);
    Sequence SetTimeRemain_SpinTime(std::int64_t seconds);
    Sequence ShowAnimation();
    void StopAnimation();

    void RequestJewelChange();
    void OkayTwoButtonPopUp();
    void CloseTwoButtonPopUP();
    void RequestJewelLevelUp() { enchant_.ShowEnchant_PopUp(); }
    void CloseOneButtonPopUP();
    void ShowJewelGradePopUp_Select() { openWithClick(view_.gradePopUp); }
    void CloseJewelGradePopUp() { closeWithClick(view_.gradePopUp); }
    void CloseJewelGradePopUp_Event() { CloseJewelGradePopUp(); }
    void ShowHowToUswPopUp() { openWithClick(view_.howToPopUp); }
    void CloseHowToUsePopUp() { closeWithClick(view_.howToPopUp); }
    void TouchStarChip() { goToStarChipShop(); }

    const bool event_;
    JewelView view_;
    JewelEnchant enchant_;
    JewelAlarm alarm_;
    EffectPlayer audio_;
    /// The left miner works next.
    bool isLeft = true;
    /// An exchange waits for its answer; the pop-up stays open meanwhile.
    bool isExchanging = false;
};

}  // namespace darov
