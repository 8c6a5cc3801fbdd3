/*
 * Prepares the device, plays the splash and moves on to the sign-in scene. On the way it copies
 * the server's address and port from the deployment settings into the shared Darov state.
 */
#include "startup/intro_controller.h"

#include "core/sound/sound_managers.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/scenes.h"
#include "platform/device/activity.h"
#include "platform/device/devices.h"
#include "platform/device/notifications.h"
#include "platform/host/host.h"

namespace darov {

IntroController::IntroController() : view_(buildSplashView(host().stage())) {}

void IntroController::start() {
    host().devices().notifications().clearDisplayed();
    host().devices().activity().setTargetFrameRate(60);
    if (host().platform() == Platform::Android) host().devices().activity().keepScreenAwake();
    run(StartAnimation());
    // StartAnimation waits half a second before its first sound, so this reset is done by then.
    resetSoundManagers();
}

Sequence IntroController::StartAnimation() {
    co_await wait(0.5);
    view_.mark->show();
    audio_.play("splash");
    view_.company_Ani->play(kSplashClip);
    // The length comes from kSplashSeconds and not from the clip itself, so the two must be kept
    // in step.
    co_await wait(kSplashSeconds);
    goAmaZonServer2();
}

void IntroController::goAmaZonServer2() {
    Darov::Instance().login_server_ip = Deployment::Instance().serverIp;
    Darov::Instance().Login_Server_Port = Deployment::Instance().serverPort;
    loadScene(SceneId::SignIn);
}

}  // namespace darov
