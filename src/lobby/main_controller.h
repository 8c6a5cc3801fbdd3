/*
 * Declares the lobby scene, which owns the view, the shared shell and one object for each feature.
 * The features get the shell by reference and meet through it, above all through channel_touch,
 * which says whether the lobby takes taps.
 */
#pragma once

#include "core/ui/menu_scene.h"
#include "lobby/banner.h"
#include "lobby/channel_choice.h"
#include "lobby/daily_notices.h"
#include "lobby/greetings.h"
#include "lobby/mailbox/mailbox.h"
#include "lobby/navigation.h"
#include "lobby/offer/timed_offer.h"
#include "lobby/spin/spin_game.h"

namespace darov {

/// The lobby. Each of its features is a class of its own; they meet in the LobbyShell.
class MainController : public MenuScene, public LobbyScreen {
public:
    MainController();

    void ShowChanceInShop(bool isMessageNew) override;
    void TouchPossible() override { shell_.channel_touch = true; }

private:
    void start() override;
    void onPause() override { shell_.CloseWebView(); }
    void onBackWithoutPopUp() override;

    void UserInfoInit();
    void ExitGame();
    void CloseGameExitPopUp();

    // The order of the members is the order in which they are built: the shell needs the view's
    // wallet, the features below need both, and greetings_ also needs channels_. Moving one above
    // what it uses would hand it an unbuilt object.
    LobbyView view_;
    LobbyShell shell_;
    Ref<MessagePopUp> exitQuestion_;

    LobbyNavigation navigation_{shell_, view_.navigation};
    ChannelChoice channels_{shell_, view_.channels};
    Greetings greetings_{shell_, view_, channels_};
    Banner banner_{shell_, view_.bannerAnchor};
    DailyNotices dailyNotices_{shell_};
    TimedOffer offer_{shell_, view_.offerAnchor};
    Mailbox mailbox_{shell_, view_.mailbox, view_.mailboxNew};
    SpinGame spin_{shell_, view_.spinAnchor};
};

}  // namespace darov
