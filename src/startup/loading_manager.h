#pragma once

#include "core/screens/loading_screen.h"
#include "core/ui/pop_up_scene.h"
#include "startup/adult_verification.h"
#include "startup/first_run.h"
#include "startup/loading_warnings.h"
#include "startup/login_exchange.h"
#include "startup/nickname_entry.h"
#include "startup/title_screen.h"

namespace darov {

/// The loading scene, which logs the player in and is the game's title screen. It decides which of its features has
/// the next turn.
class LoadingManager : public PopUpScene, public LoadingScreen {
public:
    LoadingManager();

    void stopWaiting() override;
    void LoginSuccess() override;
    void LackNickname() override;
    void showAdultPopUp() override;
    void ShowWarningPopUp(int number) override;
    void showShowWarningPopUp_Time(int number) override;
    void Reveice_1111(const std::string& time_text) override;

private:
    void start() override;
    void continueAfterWarning(int number);

    // Each builds its pop-ups over those of the ones before it.
    TitleScreen title_;
    LoginExchange login_;
    FirstRun firstRun_;
    NicknameEntry nickname_;
    AdultVerification verification_;
    LoadingWarnings warnings_;
};

}  // namespace darov
