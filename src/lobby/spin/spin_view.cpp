/*
 * Builds the nodes of the free spin and returns them in a SpinView for SpinGame to drive. The
 * lobby button goes under its own anchor, while the machine and its surroundings share the body of
 * one pop-up. There the helpers are called from back to front, so their order decides what covers
 * what. The constants at the top are shared by several helpers and keep separately built parts
 * lined up.
 */
#include "lobby/spin/spin_view.h"

#include <fmt/core.h>

#include "core/text/money_text.h"
#include "core/ui/effects.h"

namespace darov {
namespace {

constexpr float kButtonSide = 84;
constexpr int kButtonFrames = 12;

constexpr Vec2 kWindow{0, 5};
// The prize text and the start and stop buttons all sit here, so moving it moves them together.
constexpr Vec2 kConsole{0, -286};
constexpr Vec2 kConsoleButton{230, 62};
constexpr Vec2 kReminder{503, -150};

// Numbers start at 1: the pattern "slot_lights_{}" with a count of 3 gives slot_lights_1 to
// slot_lights_3. The format string is typed int& because frame is passed to fmt::format as an
// lvalue.
std::vector<std::string> frames(fmt::format_string<int&> pattern, int count) {
    std::vector<std::string> names;
    for (int frame = 1; frame <= count; ++frame) names.push_back(fmt::format(pattern, frame));
    return names;
}

void addLobbyButton(SpinView& view, const Ref<Node>& place) {
    place->add<Sprite>("panel_dark_row").sized(128, 132).at(0, -14).tinted(grey(0.55f)).faded(0.88f);
    // Added before the button so that the ring spreads out from behind it; the twinkle is added
    // after and lies over it.
    view.SpinBtnParticle = place->add<Particles>(ParticleStyle{.picture = "fx_ring",
                                                               .burst = 1,
                                                               .rate = 0.9f,
                                                               .life = {1.3f},
                                                               .size = {70},
                                                               .growth = 2,
                                                               .colors = {palette::kGold}});
    view.SpinBtn = place->add<Button>("main_icon_slot_01").sized(Vec2{kButtonSide}).named("SpinBtn");
    view.SpinBtn->pressScale = 1.1f;
    // Stretches the touch area to the dark plate: 84 + 22 + 22 = 128 wide and 84 + 38 + 10 = 132
    // high, with its centre 14 lower. A change to the plate's size or place has to be repeated
    // here.
    view.SpinBtn->extraReach = {{-22, -38}, {22, 10}};
    view.SpinStarParticle = place->add<Particles>(effects::twinkle(Vec2{kButtonSide}, 6));
    view.SpinRemaintime_Label = place->add<Label>("", style::strong(20, palette::kWhite))
                                    .named("SpinRemaintime_Label")
                                    .at(0, -kButtonSide / 2 - 16)
                                    .sized(kButtonSide + 28, 0);
}

/// It is pulled towards the player: the arm shortens and turns over, and the knob comes nearer.
Ref<Animator> addLever(const Ref<Node>& hinge) {
    constexpr float kArm = 120;
    // A negative scale turns the arm over its hinge. The knob follows the tip by the same factor,
    // from 120 to -72, and both use the same key times, so they stay joined all the way.
    constexpr float kPulled = -0.6f;
    const auto arm = hinge->add<Sprite>("slot_lever").pivoted(0.5f, 0);
    const auto knob = hinge->add<Sprite>("slot_knob").at(0, kArm);
    const auto pull = [](float rest, float pulled) {
        // Down in 0.2 seconds and back in 0.5. The last key has to agree with the length given to
        // the state below.
        return std::vector<Key>{{0, rest}, {0.2f, pulled}, {0.7f, rest}};
    };
    const auto lever = hinge->add<Animator>();
    lever->addState("pull", {.seconds = 0.7f,
                             .tracks = {{arm, Property::ScaleY, pull(1, kPulled)},
                                        {knob, Property::Y, pull(kArm, kArm * kPulled)},
                                        {knob, Property::Scale, pull(1, 1.2f)}}});
    return lever;
}

void addCabinet(SpinView& view, const Ref<Node>& body) {
    effects::addRays(body, 1100).at(kWindow).faded(0.6f);
    for (const float x : {-334.f, 334.f}) {
        const auto lantern = body->add<Sprite>("slot_lantern").pivoted(0.5f, 1).at(x, 256);
        // The pivot at the top makes the lantern swing as if hung there, and the unequal timings
        // keep the pair from swinging in step.
        oscillate(lantern, Property::Turn, -3, 3, x < 0 ? 3.1f : 3.7f);
    }
    body->add<Sprite>("slot_cabinet");
    // Created without a picture; runLights supplies the first ones and needs this reference to be
    // set already.
    view.lights = body->add<Sprite>().at(kWindow);
    view.runLights(false);

    view.lever = addLever(body->add().at(320, -58));

    view.SlotGameObj = body->add().at(kWindow);
    view.SpinText = body->add<Label>("", style::strong(27, palette::kGold)).named("SpinText").at(0, -209).sized(456, 0);
    view.prize = body->add<Label>("", style::amount(42)).named("spinPrize").at(kConsole).sized(290, 0);
}

void addPrizeList(const Ref<Node>& body) {
    const auto panel = body->add<Sprite>("panel_dark").sized(216, 470).at(-503, -40);
    panel->add<Label>("당첨금", style::title(46)).at(0, 190);
    float y = 126;
    // The rows run from y 126 down to -150 in steps of 92, each amount 40 below its picture. Worth
    // counts in units of 10,000, so 25 is shown as 250,000, and the four amounts are those that
    // SpinGame celebrates.
    for (const int worth : {100, 50, 25, 10}) {
        panel->add<Sprite>(fmt::format("slot_prize_{}", worth)).at(0, y);
        panel->add<Label>(convertHangulWithUnit(worth * 10'000), style::amount(22)).at(0, y - 40);
        y -= 92;
    }
}

void addTouchArea(SpinView& view, const Ref<Node>& body) {
    view.TouchTextBack = body->add().sized(kDesignSize).named("TouchTextBack");
    // Both buttons occupy the same spot, and the start button, added later, covers this one if
    // both are visible.
    view.stopButton = addButton(view.TouchTextBack, "정지", ButtonLook::Red, kConsoleButton).at(kConsole);
    view.StartButton =
        addButton(view.TouchTextBack, "시작", ButtonLook::Gold, kConsoleButton).named("StartButton").at(kConsole);
    view.TouchText = body->add<Sprite>("slot_touch").named("TouchText").at(kConsole + Vec2{104, -22}).turned(28);
    // Only the scale swings here. Opacity is left to SpinGame, which blinks the hint with it.
    oscillate(view.TouchText, Property::Scale, 0.82f, 0.92f, 0.8f);
}

void addCelebration(SpinView& view, const Ref<Node>& body) {
    view.Slot_End_CircleEffect = body->add<Particles>(effects::ring(1100)).at(kWindow);
    view.SlotEffect_Star = body->add<Particles>(effects::starBurst(70, 1100)).named("SlotEffect_Star").at(kWindow);
    view.SlotEffect_StarFront = body->add<Particles>(effects::coins(1.8f)).named("SlotEffect_StarFront").at(0, 30);
    view.SlotEffect_circle = body->add<Particles>(effects::confetti()).named("SlotEffect_circle").at(0, 120);
}

void addReminder(SpinView& view, const Ref<Node>& body) {
    // The note and the arrow are children of the shade, so hiding the shade takes the whole hint
    // away.
    view.Sloat_Alarm_BlackBack = addShade(*body, palette::kBlack.withAlpha(0.72f)).hidden();
    const auto note = view.Sloat_Alarm_BlackBack->add<Sprite>("panel_paper").sized(470, 190).at(380, 128);
    note->add<Label>("알림을 켜 두면 다음 무료 스핀이\n준비될 때 알려 드립니다.", style::ink(26));
    const auto arrow = view.Sloat_Alarm_BlackBack->add<Sprite>("icon_arrow").at(kReminder.x, 0).turned(-90);
    oscillate(arrow, Property::Y, 6, -8, 0.9f);

    // Added after the shade, so that the switch stays bright and can be tapped while the hint is
    // open. Blocking keeps a tap beside the switch from falling through to the touch area, where
    // it would start or stop the reel.
    const auto panel = body->add<Sprite>("panel_dark").sized(216, 250).at(kReminder).blocking();
    oscillate(panel->add<Sprite>("icon_bell").pivoted(0.5f, 0.9f).at(0, 88), Property::Turn, -9, 9, 1.6f);
    panel->add<Label>("스핀 알림", style::strong(26)).at(0, 0);
    view.Sloat_Alarm_On_Btn = panel->add<Button>("switch_on").at(0, -58);
    view.Sloat_Alarm_Off_Btn = panel->add<Button>("switch_off").at(0, -58);
    for (const auto& look : {view.Sloat_Alarm_On_Btn, view.Sloat_Alarm_Off_Btn})
        look->extraReach = {{-50, -30}, {50, 140}};
}

}  // namespace

void SpinView::animateButton(bool playing) const {
    if (playing) {
        auto pictures = frames("main_icon_slot_{:02}", kButtonFrames);
        // The first picture is repeated at the end, so the single run of 13 pictures finishes on
        // the one shown at rest.
        pictures.push_back(pictures.front());
        SpinBtn->playFrames(std::move(pictures), 14, false);
    } else {
        SpinBtn->stopFrames();
        // The run may have been cut off at any picture, so the resting one is put back.
        SpinBtn->setSprite("main_icon_slot_01");
    }
}

void SpinView::runLights(bool fast) const {
    lights->playFrames(frames("slot_lights_{}", 3), fast ? 14 : 3);
}

SpinView buildSpinView(const Ref<Node>& buttonPlace, const Ref<PopUpLayer>& popUps) {
    SpinView view;
    addLobbyButton(view, buttonPlace);

    view.OneButtonWithSmallPopUp = popUps->add<MessagePopUp>(MessageStyle{.size = {560, 300}});
    view.OneButtonWithSmallPopUp->setTitle("무료 스핀");
    view.OneButtonWithSmallPopUp->text->setText(
        "아직 무료 스핀 시간이 아닙니다.\n남은 시간이 지나면 다시 찾아 주세요.");

    // The pop-up's own close button is left out because SpinGame decides when SlotCloseButton may
    // be seen.
    view.SpinPanel = popUps->add<PopUp>(PopUpStyle{.closeButton = false, .panel = ""}).named("SpinPanel");
    // Darker than usual: there is no paper between the machine and the busy lobby.
    view.SpinPanel->backdrop()->color.a = 0.86f;
    const auto body = view.SpinPanel->body();
    addCabinet(view, body);
    addPrizeList(body);
    addTouchArea(view, body);
    addCelebration(view, body);
    // Over the celebration, so that particles don't cover it, but under the reminder's shade,
    // which is added next.
    view.SlotCloseButton = body->add<Button>("button_close").sized(76, 76).at(kReminder.x, 270);
    addReminder(view, body);
    return view;
}

}  // namespace darov
