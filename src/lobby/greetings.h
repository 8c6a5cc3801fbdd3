#pragma once

#include <optional>

#include "lobby/attend_manager.h"
#include "lobby/channel_choice.h"
#include "lobby/greetings_view.h"
#include "lobby/tutorial_manager.h"

namespace darov {

/// What greets a player who comes into the lobby: the attendance board, the tutorial, and then one pop-up at most.
class Greetings : public Behaviour {
public:
    Greetings(LobbyShell& shell, const LobbyView& lobby, ChannelChoice& channels);

    void start();

private:
    void ShowAttendPopUP();
    void CheckTutorial();
    void finish_tuto();
    Sequence Check_Review_And_FreeCharge();
    void suggestMoney();

    void CloseComeBackPopUp();
    void closeFreeChargePopUp();
    void closeExistBalancePopUp();
    void OkayExistBalancePopUp();

    LobbyShell& shell_;
    const LobbyView& lobby_;
    ChannelChoice& channels_;
    GreetingsView view_;
    std::optional<AttendManager> attendance_;
    std::optional<TutorialManager> tutorial_;
};

}  // namespace darov
