#pragma once

#include <functional>

#include "core/ui/pop_up.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The pop-ups that stop the login: the numbered warnings, and the bans that count down.
class LoadingWarnings : public Behaviour {
public:
    /// `closed` hears of the warnings after which the scene goes on; the others end it or the game.
    LoadingWarnings(const Ref<PopUpLayer>& popUps, std::function<void(int number)> closed);

    void ShowWarningPopUp(int number);
    void showShowWarningPopUp_Time(int number);

    /// What the maintenance warning says.
    std::string time_text;

private:
    void CloseWarningPopUp();
    void closeShowWarningPopUp_Time();
    void SetTimeRemainToLogin(int seconds);

    Ref<MessagePopUp> timed_;
    Ref<MessagePopUp> warning_;
    std::function<void(int)> closed_;
    int warningState = 0;
};

}  // namespace darov
