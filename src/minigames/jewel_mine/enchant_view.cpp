/*
 * Builds the pop-up that asks how to strengthen a jewel and the full-screen forge that plays the
 * outcome. The pop-up offers three methods side by side; their costs, the question and the hint
 * start empty for the caller to fill. The forge is one animator with three states, which share
 * every movement and differ only in the effects fired at the end. Which state to play is the
 * caller's choice.
 */
#include "minigames/jewel_mine/enchant_view.h"

#include "core/ui/effects.h"
#include "minigames/shared/game_frame.h"
#include "minigames/shared/keyframes.h"

namespace darov {
namespace {

// The cost label and the marker are handed back with the button. The marker is not hidden here, so
// leaving it on the chosen method alone is up to the caller.
EnchantView::Method addMethod(const Ref<Node>& parent, float x, std::string_view icon, std::string name) {
    constexpr Vec2 kSize{216, 180};
    EnchantView::Method method{.button = parent->add<Button>("panel_dark").sized(kSize).at(x, 116)};
    method.button->pressScale = 1.03f;
    method.button->add<Sprite>(icon).sized(72, 72).at(0, 40);
    method.button->add<Label>(std::move(name), style::strong(24)).at(0, -16);
    method.button->add<Sprite>("icon_starchip").sized(32, 32).at(-38, -54);
    method.cost = method.button->add<Label>("", style::amount(26, Align::Left)).at(-14, -54);
    method.marker = method.button->add<Sprite>("frame_glow").sized(kSize + 16.f);
    // Half the size less 26 gives (82, 64), which sets the check mark just inside the upper right
    // corner.
    method.marker->add<Sprite>("icon_check").sized(48, 48).at(kSize / 2.f - 26.f);
    return method;
}

void addPopUp(EnchantView& view, const Ref<Node>& popUps) {
    view.popUp = popUps->add<PopUp>(PopUpStyle{.title = "보석 강화", .size = {780, 540}, .closeButton = false});
    view.popUp->moveOutSeconds = kQuestionCloseSeconds;
    const auto body = view.popUp->body();
    view.methods = {addMethod(body, -236, "jewel_icon_normal", "일반강화"),
                    addMethod(body, 0, "jewel_icon_special", "특별강화"),
                    addMethod(body, 236, "jewel_icon_defence", "방어강화")};
    view.question = body->add<Label>("", style::ink(27)).at(0, -36).sized(690, 0).named("enchantQuestion");
    // The chain ends on the label, so view.hint is the text and not the inset plate beneath it.
    view.hint = body->add<Sprite>("panel_paper_inset").sized(688, 48).at(0, -120)->add<Label>("", style::ink(22));
    view.hint.tinted(palette::kRedInk).named("enchantHint");
    view.ok = addButton(body, "강화").at(112, -202);
    view.cancel = addButton(body, "취소", ButtonLook::Wood).at(-112, -202);
}

/// Three blows, a rising shiver, and at 2.6 s the outcome.
Ref<Animator> addForge(const Ref<Node>& parent, const Ref<Node>& anvil) {
    constexpr float kBeat = 0.45f;
    constexpr float kOutcome = 2.6f;
    const auto heat = parent->add<Sprite>("fx_glow").sized(620, 620).tinted(rgb(0xfff0c0)).glowing();
    // Low enough that the raised hammer stays in sight, and its head comes down on the jewel.
    const auto hammer = parent->add<Sprite>("jewel_hammer").pivoted(0.5f, 0.1f).at(186, 96);
    const auto sparks = parent->add<Particles>(effects::starBurst(18, 620)).at(0, 90);
    const auto ring = parent->add<Particles>(effects::ring(900));
    const auto ward = parent->add<Particles>(effects::ring(520)).tinted(rgb(0x50abff));
    const auto confetti = parent->add<Particles>(effects::confetti());
    const auto splinters = parent->add<Particles>(ParticleStyle{.picture = "jewel_chip",
                                                                .burst = 40,
                                                                .life = {0.7f, 1.2f},
                                                                .speed = {200, 640},
                                                                .gravity = {0, -1200},
                                                                .size = {10, 26},
                                                                .spin = {-500, 500},
                                                                .additive = false});

    // Each blow starts at the impact, with the hammer at 90, and lifts it to 24 within 0.28 s; the
    // next blow's first key brings it down again. The blows fall at 0, 0.45 and 0.9 s, so the keys
    // are appended in rising order of time.
    Track blows{hammer, Property::Turn, {}};
    Track squash{anvil, Property::ScaleY, {}};
    Clip clip{.seconds = 3.1f};
    for (const float blow : {0.f, kBeat, 2 * kBeat}) {
        blows.keys.insert(blows.keys.end(), {{blow, 90, Ease::InCubic}, {blow + 0.28f, 24, Ease::OutQuad}});
        // The key at 0.41 s holds the full height until just before the next blow. Without it the
        // jewel would begin to sink as early as 0.14 s.
        squash.keys.insert(squash.keys.end(), {{blow, 0.88f, Ease::InCubic}, {blow + 0.14f, 1}, {blow + 0.41f, 1}});
        clip.events.push_back({blow, [sparks] { sparks->play(); }});
    }
    Track shiver = evenTrack(anvil, Property::X, 1.4f, {0, 5, -5, 0}, 10);
    // Moves the 1.4 s shiver from the start of the clip to 1.2 s, so that it ends exactly at the
    // outcome.
    for (Key& key : shiver.keys) key.time += kOutcome - 1.4f;
    // The hammer fades away after the third blow while the glow grows. The glow is at full
    // strength from 2.3 to 2.6 s, shrinks to 0.7 just before the outcome and bursts to 2 by 2.8 s,
    // so the outcome falls within the flash.
    clip.tracks = {blows,
                   squash,
                   shiver,
                   {hammer, Property::Opacity, {{1.1f, 1}, {1.35f, 0}}},
                   {heat, Property::Opacity, {{1.2f, 0}, {2.3f, 1}, {kOutcome, 1}, {3.1f, 0}}},
                   {heat, Property::Scale, {{1.2f, 0.5f}, {2.4f, 1}, {2.54f, 0.7f}, {2.8f, 2, Ease::OutCubic}}}};

    const auto forge = parent->add<Animator>();
    // All three states get the same clip, so nothing gives the result away before 2.6 s. The
    // caller plays a state by its name, so a name has to change in both places.
    for (const char* state : {"success", "kept", "broken"}) forge->addState(state, clip);
    forge->addEvent("success", {kOutcome, [ring] { ring->play(); }});
    forge->addEvent("success", {kOutcome, [confetti] { confetti->play(); }});
    forge->addEvent("kept", {kOutcome, [ward] { ward->play(); }});
    forge->addEvent("broken", {kOutcome, [splinters] { splinters->play(); }});
    return forge;
}

void addOverlay(EnchantView& view, const Ref<Node>& popUps) {
    view.overlay = popUps->add<Fill>(rgb(0x06040c)).named("enchantResult").spanning(Span::Both).atDepth(-1).hidden();
    // The forge is the mine's own floor, darkened, with the jewel on its stand; its controls are out of sight.
    view.overlay->add<Sprite>("bg_jewel_mine").tinted(grey(0.32f)).spanning(Span::Cover);
    view.overlay->add<Sprite>("fx_glow").sized(1300, 900).tinted(rgb(0x4a3878, 0.5f));
    // Gathers the rays, the heading, the prompt and the shield line under one node, so that they
    // can be shown or hidden together. It comes before the anvil and so lies behind the jewel.
    view.resultBackground = view.overlay->add();
    view.light = effects::addRays(view.resultBackground, 820).named("successLight");
    // Brush-lettered like every other title; the dark rim keeps it apart from the rays.
    TextStyle heading = style::title(112);
    heading.outline = 5;
    heading.outlineColor = palette::kLacquer;
    view.resultText = view.resultBackground->add<Label>("", heading).at(0, 218).named("resultText");
    const auto prompt = view.resultBackground->add<Sprite>("panel_dark").sized(320, 50).at(0, -262);
    oscillate(prompt->add<Label>("화면을 터치해 주세요", style::strong(27)).named("resultPrompt"), Property::Opacity, 1,
              0.45f, 1.4f);

    // A node of its own, so that the icon and its text can be switched apart from the rest of the
    // result.
    view.shield = view.resultBackground->add().at(0, -170).named("shield");
    view.shield->add<Sprite>("jewel_icon_defence").sized(68, 68).at(-182, 0);
    view.shield->add<Label>("방어강화로 보석을 지켰습니다.", style::strong(27, rgb(0xbcdfff), Align::Left)).at(-136, 0);

    // The squash and the shiver act on this node and carry the jewel with them. The shiver writes
    // x values around 0, so the node has to stay at the centre; an offset belongs on the jewel.
    // The forge is added afterwards, which puts the hammer and the sparks in front of the jewel.
    const auto anvil = view.overlay->add();
    view.jewel = anvil->add<Sprite>().named("resultJewel");
    view.forge = addForge(view.overlay, anvil);
}

}  // namespace

EnchantView buildEnchant(const Ref<Node>& popUps) {
    EnchantView view;
    addPopUp(view, popUps);
    addOverlay(view, popUps);
    return view;
}

}  // namespace darov
