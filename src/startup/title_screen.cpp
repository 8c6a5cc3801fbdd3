/*
 * Runs the loading scene's behaviour on top of the picture from buildTitleView(). Timed sequences
 * blink the eyes, bring up the connecting indicator after a delay and pan the camera to the title.
 * The indicator's two sequences run under names so that they can be restarted or stopped
 * separately. The pan happens once; it ends by bringing in the touch prompt, and a tap there fades
 * the music and loads the lobby.
 */
#include "startup/title_screen.h"

#include <utility>

#include <fmt/core.h>

#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "platform/host/host.h"

namespace darov {
namespace {

constexpr const char* kShowConnect = "ShowConnect";
constexpr const char* kDots = "ConnectLabelAni";

constexpr int kGreetings = 7;

constexpr float kStartHeight = -18;
constexpr float kLeastEndHeight = 20;
constexpr float kBackScale = 1.03f;
constexpr float kFrontScale = 1.07f;
constexpr float kMusicFadeSeconds = 1 / 3.2f;

}  // namespace

TitleScreen::TitleScreen(const Ref<Node>& stage) : view_(buildTitleView(stage)) {
    view_.setCameraHeight(kStartHeight);
    view_.touchArea.onTap(BIND(TouchLoadingScene));
    music_.loop = true;
}

void TitleScreen::setBGSound() {
    if (prefs::kMusic.on()) music_.play();
    // The greeting plays whether or not music is switched on. Its number runs from 0 to 6.
    greeting_.play(fmt::format("hello_voice_{}", host().random().between(0, kGreetings - 1)));
}

void TitleScreen::ShowEyes() {
    for (const Ref<Animator>& eyes : view_.eyes) {
        // The first figure blinks after 0.8 seconds and the others after a random 2 to 3, so they
        // do not blink together.
        run(eye(eyes, eyes == view_.eyes.front() ? 0.8 : host().random().between(2, 3)));
    }
}

Sequence TitleScreen::eye(Ref<Animator> eyes, double firstWait) {
    eyes->stop();
    co_await wait(firstWait);
    for (;;) {
        eyes->play("blink");
        co_await wait(host().random().between(3, 6));
    }
}

void TitleScreen::armIndicator() {
    restart(kShowConnect, ShowConnect());
}

void TitleScreen::disarmIndicator() {
    // Only the pending wait is stopped. The dots are left running for an indicator that is already
    // up.
    stop(kShowConnect);
}

void TitleScreen::hideIndicator() {
    stop(kShowConnect);
    // Both must stop: a pending wait would bring the indicator back, and the dots would go on
    // changing a hidden label.
    stop(kDots);
    view_.ConnectGameObj->setIn(false);
}

Sequence TitleScreen::ShowConnect() {
    co_await wait(3);
    view_.ConnectGameObj->moveIn();
    restart(kDots, ConnectLabelAni());
}

Sequence TitleScreen::ConnectLabelAni() {
    // The count runs 1, 2, 3, 0 and round again, until the sequence is stopped by name.
    for (std::size_t dots = 1;; dots = (dots + 1) % 4) {
        view_.ConnectLebel->setText("접속중입니다" + std::string(dots, '.'));
        co_await wait(0.4);
    }
}

void TitleScreen::startCameraZoomIn() {
    // The flag is never cleared, so later calls do nothing.
    if (std::exchange(isZoomIn, true)) return;
    hideIndicator();
    run(ZoomCameraZoomIn());
}

Sequence TitleScreen::ZoomCameraZoomIn() {
    co_await wait(0.2);
    view_.back->scaleTo(kBackScale, 1.1f);
    view_.front->scaleTo(kFrontScale, 1.3f);
    float height = kStartHeight;
    float camera_speed = 0.1f;
    // The pan gathers speed by 0.01 a step and passes height 20 at step 78, but it goes on until
    // both layers have reached their scale. The final height therefore depends on timing and is
    // only a minimum.
    while (height < kLeastEndHeight || view_.back->scale.x < kBackScale || view_.front->scale.x < kFrontScale) {
        camera_speed += 0.01f;
        height += camera_speed;
        view_.setCameraHeight(height);
        co_await wait(0.01);
    }

    after(0.2, [this] {
        view_.MainTitle->fadeTo(1, 1);
        view_.CopyRight->fadeTo(1, 1);
    });
    co_await wait(0.8);
    view_.TouchGameObj->moveIn();
    view_.LeftLine->moveTo({-kLineRest.x, kLineRest.y}, 0.2f);
    view_.RightLine->moveTo(kLineRest, 0.2f);
}

void TitleScreen::TouchLoadingScene() {
    // Taps are shut off first, so a second one cannot start another fade and another load.
    view_.touchArea->interactive = false;
    run(tween(kMusicFadeSeconds, Ease::Linear, [this](float faded) { music_.setVolume(1 - faded); }));
    after(0.3, [] { loadScene(SceneId::Lobby); });
}

}  // namespace darov
