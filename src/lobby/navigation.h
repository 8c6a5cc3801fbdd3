#pragma once

#include "lobby/lobby_shell.h"
#include "lobby/lobby_view.h"

namespace darov {

/// The buttons that lead out of the lobby, and their badges.
class LobbyNavigation {
public:
    LobbyNavigation(LobbyShell& shell, NavigationView view);
    LobbyNavigation(const LobbyNavigation&) = delete;

    void showBadges() const;

private:
    bool takeTouchWithSound();

    void TouchToDayMission();
    void GoShopScene();
    void GoMyRoomScene();
    void GoJackpotScene();
    void GoFriendScene();
    void GoMiniGameMainScene();
    void GoSettingScene();
    void GoZarvekPoker();
    void showCafeWeb();

    LobbyShell& shell_;
    NavigationView view_;
};

}  // namespace darov
