/*
 * Finds out who is playing, then loads the loading scene. A known id skips everything; otherwise
 * the warning fades in and the games service is asked to sign in. Desktop goes on without an id,
 * which LoadingManager::start then takes from the host's options. A refused sign-in shows a
 * message whose button closes the game.
 */
#include "startup/intro_2_controller.h"

#include "core/services/android_bridge.h"
#include "core/services/quit.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/device/devices.h"
#include "platform/device/sign_in.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "startup/warning_texts.h"

namespace darov {

Intro_2_Controller::Intro_2_Controller() : view_(buildSignInView(host().stage(), popUps)) {
    view_.OneButtonPopUp->ok.onTap(BIND(CloseOneButtonPopUP));
}

void Intro_2_Controller::start() {
    if (!User::Instance().id.empty()) return NextSceneCall();
    run(FadeOut());
}

Sequence Intro_2_Controller::FadeOut() {
    co_await wait(0.2);
    view_.warning_sprite->fadeTo(1, 1.5f, Ease::OutCubic);
    view_.warning_label->fadeTo(1, 1.5f, Ease::OutCubic);
    // Shorter than the 1.5 given to the fades, so the sign-in begins while the warning is still
    // appearing.
    co_await wait(1);

    if (host().platform() == Platform::Desktop) {
        logInfo("피씨라서 로그인 안하고 그냥 씬 넘김");
        co_return NextSceneCall();
    }
    ZarvekAndroidPluginsDarov::Instance().getPhoneInfo();
    ZarvekAndroidPluginsDarov::Instance().getDeviceSize();
    StartGoogleLogin();
}

void Intro_2_Controller::StartGoogleLogin() {
    GamesSignIn& service = host().devices().signIn();
    // An earlier sign-in takes the same callback, so the id is stored on both ways.
    if (service.authenticated()) return signInCallback(true);
    service.authenticate({this, [this](bool success) { signInCallback(success); }});
}

void Intro_2_Controller::signInCallback(bool success) {
    if (!success) return warningText(kWarningNoAccount).value().showIn(*view_.OneButtonPopUp);
    // Must come before the scene change, because the loading scene logs in with this id.
    User::Instance().id = host().devices().signIn().playerId();
    NextSceneCall();
}

void Intro_2_Controller::CloseOneButtonPopUP() {
    view_.OneButtonPopUp->moveOut();
    CloseGame();
}

void Intro_2_Controller::NextSceneCall() {
    loadScene(SceneId::Loading);
}

}  // namespace darov
