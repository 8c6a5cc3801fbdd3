#pragma once

#include "core/ui/scene_notices.h"
#include "core/ui/wallet_bar.h"
#include "core/ui/web_page.h"

namespace darov {

/// What the lobby's features share: the touch lock, the wallet and the common pop-ups. A feature adds its own pop-ups
/// to `popUps` and says with onClose what the back key does.
struct LobbyShell : Behaviour {
    LobbyShell(Ref<WalletBar> walletBar, Ref<PopUpLayer> popUpLayer, SceneNotices& sceneNotices);

    /// Takes the touch lock, unless it is taken already.
    bool takeTouch() { return std::exchange(channel_touch, false); }
    /// Gives the touch lock back five seconds after the last call.
    void changeTouchTrue();
    /// After the player's money has changed: shows the wallet and locks or opens the channels.
    void moneyChanged() const;

    /// Closing it releases the touch lock. With `showServerOutPanel` it brings the shutdown panel back instead, and the
    /// lobby stays locked.
    void ShowOneButtonPopUp(std::string title, std::string text, bool showServerOutPanel = false);
    void ShowTwoButtonPopUp(std::string title, std::string text, std::function<void()> onOkay);
    void ShowWebView(std::string title, const std::string& url);
    /// Does nothing while no page is open.
    void CloseWebView();

    /// The touch lock: false while a request or a scene change is under way.
    bool channel_touch = true;
    /// The greetings have not got past the attendance board and the tutorial yet.
    bool isTutorial = true;
    const Ref<WalletBar> wallet;
    const Ref<PopUpLayer> popUps;
    SceneNotices& notices;

    // What one feature does for the others; each sets its own.
    std::function<void()> CheckChannelInto;
    std::function<void()> ClickMessage;

private:
    void CloseOneButtonPopUP();
    void OkayTwoButtonPopUp();
    void CloseTwoButtonPopup();

    Ref<MessagePopUp> oneButton_;
    Ref<MessagePopUp> twoButton_;
    Ref<WebPage> webPage_;
    bool CloseOnePopUpAndShowServerOut = false;
    std::function<void()> onOkay_;
};

}  // namespace darov
