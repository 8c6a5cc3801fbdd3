/*
 * Scales and tints pressed nodes, turns the title card and blinks lights. Presses run through
 * handlers that attach() puts on a node, the card moves by the seconds given to advance(), and the
 * lights follow a coroutine's timed waits.
 */
#include "core/ui/button_effects.h"

#include <array>

#include "platform/ui/button.h"

namespace darov {
namespace {

void dressChild(const Node& button, float depth, Color color) {
    // A button without this child still gets its scaling.
    if (const auto sprite = button.find("Sprite")) sprite.atDepth(depth).tinted(color);
}

}  // namespace

void ButtonControll::ButtonPress(Node& button, float scale) {
    button.scaleTo(scale, Button::kPressSeconds);
}

void ButtonControll::ButtonRelease(Node& button) {
    // Returns to scaleFrom whatever scale the press used, so a button is expected to rest at 1.
    ButtonPress(button, scaleFrom);
}

void ButtonControll::ButtonPressBic(Node& button) {
    dressChild(button, 10, grey(0.5f));
    ButtonPress(button, scaleToBic);
}

void ButtonControll::ButtonReleaseForBic(Node& button) {
    dressChild(button, 0, palette::kWhite);
    ButtonRelease(button);
}

void ButtonControll::attach(const Ref<Node>& button, float scale) {
    button->pressHandler = [button, scale] { ButtonPress(*button, scale); };
    button->releaseHandler = [button] { ButtonRelease(*button); };
}

Rotation::Rotation() : CardImage(add<Sprite>("main_img_title_7poker")) {}

void Rotation::advance(float seconds) {
    constexpr float kDegreesPerSecond = 1.3f * 60;
    // At 78 degrees a second a turn takes about 4.6 s at any frame rate.
    rotation.y = std::fmod(rotation.y + kDegreesPerSecond * seconds, 360.f);
    // The faces swap at 90 and 270 degrees, where the card is edge-on and the change can't be
    // seen.
    const bool front = rotation.y > 270 || rotation.y < 90;
    const std::string_view face = front ? "main_img_title_7poker" : "main_img_title_highlow";
    if (CardImage->spriteName() != face) CardImage->setSprite(face);
    // Seen from behind, the picture would read backward.
    CardImage->scale.x = front ? 1 : -1;
}

// The lights come by value because the coroutine goes on after the caller's own vector may be
// gone.
Sequence AlphaTest(std::vector<Ref<Node>> round_white) {
    struct Step {
        float opacity;
        float fade;
        double pause;
    };
    // Each pause equals its fade except the last, which fades in 0.1 s and stays dark for 0.2 s; a
    // round takes 1.6 s.
    constexpr std::array<Step, 4> kSteps{{{1, 0.5f, 0.5}, {0, 0.5f, 0.5}, {1, 0.3f, 0.3}, {0, 0.1f, 0.3}}};
    for (;;) {
        for (const Step& step : kSteps) {
            for (const auto& light : round_white) light->fadeTo(step.opacity, step.fade);
            co_await wait(step.pause);
        }
    }
}

}  // namespace darov
