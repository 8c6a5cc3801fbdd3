/*
 * Wires the pop-ups that the lobby's features share and the touch lock that goes with them.
 * Closing the one-button pop-up either frees the lock or leads to the shutdown panel, depending on
 * how it was last shown. The two-button pop-up holds one callback, replaced at each showing.
 */
#include "lobby/lobby_shell.h"

namespace darov {

// popUps must stay declared before the pop-ups: members are built in declaration order, and the
// parameter has been moved from by then.
LobbyShell::LobbyShell(Ref<WalletBar> walletBar, Ref<PopUpLayer> popUpLayer, SceneNotices& sceneNotices)
    : wallet(std::move(walletBar)),
      popUps(std::move(popUpLayer)),
      notices(sceneNotices),
      oneButton_(popUps->add<MessagePopUp>().named("oneButtonPopUp")),
      twoButton_(popUps->add<MessagePopUp>(MessageStyle{.cancel = "취소"}).named("twoButtonPopUp")),
      webPage_(popUps->add<WebPage>()) {
    oneButton_->onClose(BIND(CloseOneButtonPopUP));
    twoButton_->onClose(BIND(CloseTwoButtonPopup));
    twoButton_->ok.onTap(BIND(OkayTwoButtonPopUp));
    webPage_->onClose(BIND(CloseWebView));
}

void LobbyShell::changeTouchTrue() {
    // Stopping the running timer restarts the wait: calls at 0 and 3 seconds free the lock at 8.
    stop("changeTouchTrue");
    after("changeTouchTrue", 5, [this] { channel_touch = true; });
}

void LobbyShell::moneyChanged() const {
    wallet->refresh();
    fire(CheckChannelInto);
}

void LobbyShell::ShowOneButtonPopUp(std::string title, std::string text, bool showServerOutPanel) {
    CloseOnePopUpAndShowServerOut = showServerOutPanel;
    oneButton_->show(std::move(title), std::move(text));
}

void LobbyShell::CloseOneButtonPopUP() {
    playButtonSound();
    oneButton_->close();
    // While a shutdown is pending the lobby stays locked: only a channel tap starts the lock's healing.
    if (CloseOnePopUpAndShowServerOut) return notices.shutdownPanel()->moveIn();
    channel_touch = true;
}

void LobbyShell::ShowTwoButtonPopUp(std::string title, std::string text, std::function<void()> onOkay) {
    onOkay_ = std::move(onOkay);
    twoButton_->show(std::move(title), std::move(text));
}

void LobbyShell::OkayTwoButtonPopUp() {
    // Closing comes first, so a callback that shows this pop-up again is not undone.
    CloseTwoButtonPopup();
    fire(onOkay_);
}

void LobbyShell::CloseTwoButtonPopup() {
    playButtonSound();
    twoButton_->close();
}

void LobbyShell::ShowWebView(std::string title, const std::string& url) {
    webPage_->show(std::move(title), url);
}

void LobbyShell::CloseWebView() {
    if (!webPage_->isIn()) return;
    playButtonSound();
    webPage_->close();
}

}  // namespace darov
