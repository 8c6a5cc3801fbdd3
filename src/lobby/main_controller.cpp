/*
 * Sets up the lobby scene and passes events between its features. The constructor registers the
 * controller with ParseCode and binds the exit question; start() then starts the features, fills
 * in the user's details and asks for further data. ShowChanceInShop() later brings the offer, the
 * channels and the badges up to date in one go.
 */
#include "lobby/main_controller.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/services/profile_photo.h"
#include "core/services/quit.h"
#include "core/sound/sound_managers.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"

namespace darov {

MainController::MainController()
    : MenuScene("bg_room"),
      view_(buildLobby(content)),
      shell_(view_.wallet, popUps, notices),
      exitQuestion_(popUps->add<MessagePopUp>(MessageStyle{.ok = "종료", .cancel = "취소", .size = {600, 320}})) {
    ParseCode::Instance().mainController = this;
    exitQuestion_->ok.onTap(BIND(ExitGame));
    exitQuestion_->onClose(BIND(CloseGameExitPopUp));
}

void MainController::start() {
    dailyNotices_.start();
    UserInfoInit();
    channels_.GameInit();
    playSceneMusic(SceneMusic::Main);
    EffectSound_Manager::Instance().canPlay = prefs::kEffects.on();
    // Delayed by a tenth of a second, so the rest of start() runs before the request goes out.
    after(0.1, [] { send(MakeCode::RequestETC()); });
    notices.showHeld();
    greetings_.start();
    spin_.checkSpinRemainTime();
}

void MainController::UserInfoInit() {
    run(showOwnAvatar(view_.portrait));
    view_.nickname->setText(User::Instance().nickname);
    view_.wallet->refresh();
}

void MainController::ShowChanceInShop(bool isMessageNew) {
    offer_.refresh();
    channels_.CheckChannelInto();
    navigation_.showBadges();
    view_.mailboxNew->show(isMessageNew);
}

void MainController::onBackWithoutPopUp() {
    // While touches are blocked, as under an open scratch card, or during the tutorial, the back
    // key does not ask about quitting.
    if (shell_.channel_touch && !shell_.isTutorial) exitQuestion_->show("게임 종료", "게임을 종료하시겠습니까?");
}

void MainController::ExitGame() {
    playButtonSound();
    CloseGame();
}

void MainController::CloseGameExitPopUp() {
    playButtonSound();
    exitQuestion_->close();
}

}  // namespace darov
