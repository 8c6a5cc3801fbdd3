#pragma once

#include "core/screens/lobby_screen.h"
#include "lobby/lobby_shell.h"
#include "lobby/spin/spin_view.h"
#include "slot/spindrel.h"

namespace darov {

/// The lobby's free spin: its button with the countdown, the machine's pop-up and the reminder switch.
class SpinGame : public Behaviour, public LobbySpinScreen, public Rotaval::PrizeListener {
public:
    SpinGame(LobbyShell& lobby, const Ref<Node>& buttonPlace);

    /// Shows the spin as due, or counts down to it.
    void checkSpinRemainTime();

    void ReceiveSpinResult() override;

private:
    void onResume() override;

    void showDue();
    Sequence SetTimeRemain_SpinTime(std::int64_t remainTime);
    void showSpinLabel(std::string text);
    Sequence showTouchText_Co();
    Sequence ShowSpinAnimation_Co();
    void StopSpinAnimation();

    void ShowSpinGameStart();
    void CloseSpinGameStart();
    void ShowOneButtonPopUpSmall();
    void CloseOneButtonPopUPSmall();
    Sequence ShowTouchSpriteAni_Co();
    void StopTouchSpriteAni();

    void showZarvekSlot_Alarm();
    void showReminderSwitch();
    void TouchSlotAlarm_OFF();
    void TouchSlotAlarm_On();
    void TouchSloat_Alarm_BlackBack();

    void Play();
    void onReelStart();
    void PlaySpinGameResultSound() override;
    void ShowSpinGame_CircleEffect() override;
    void SpinResult(std::string_view asset) override;
    void showCloseButton();
    void clearResult();

    LobbyShell& lobby_;
    SpinView view_;
    Rotaval::Spindrel machine_;
    EffectPlayer audio_;
    /// A prize has been reported and the server has not yet answered with the next spin time.
    bool awaitingAnswer_ = false;
};

}  // namespace darov
