/*
 * Builds the roulette's nodes and hands back those that the game changes later. Siblings added
 * later lie over earlier ones, so the order in buildRoulette matters: the start panel comes before
 * the dimmer and is darkened by it, while the stand, the wheel, its effects and the dancers come
 * after and stay bright. The pop-ups go to a parent of their own.
 */
#include "minigames/roulette/roulette_view.h"

#include "core/ui/effects.h"

namespace darov {
namespace {

// Shared by the rays, the wheel and the effects over it, which have to stay concentric.
constexpr Vec2 kWheelCentre{0, -18};
constexpr float kPanelX = 456;

void addStartPanel(RouletteView& view, const Ref<Node>& parent) {
    oscillate(parent->add<Sprite>("roulette_sign").at(kPanelX, 120), Property::Y, 116, 126, 3);

    view.Roulette_Event_Sprite =
        parent->add<AnimatedPanel>(Motion{.offset = {360, 0}, .seconds = 0.4f}).at(kPanelX, -44);
    view.Roulette_Event_Sprite->body()->add<Sprite>("roulette_event").named("eventBanner");

    const Vec2 place{kPanelX, -182};
    // An empty node holds both halo and sparkles, so one show or hide covers them, and the halo's
    // pulse does not touch the node's own state. It is added before the button and so lies behind
    // it.
    view.ButtonParticle_GameObj = parent->add().at(place).named("startGlow");
    const auto halo =
        view.ButtonParticle_GameObj->add<Sprite>("fx_glow").sized(560, 360).tinted(palette::kGold).glowing();
    oscillate(halo, Property::Opacity, 0.5f, 1, 1.4f);
    view.ButtonParticle_GameObj->add<Particles>(effects::twinkle({350, 220}, 16))->play();
    view.start_btn_sprite = parent->add<Button>("roulette_btn_start").at(place);
    // Empty until check_freecoin fills it in.
    view.start_btn_free_label = view.start_btn_sprite->add<Label>("", TextStyle{.size = 22, .font = Font::Bold});
    view.start_btn_free_label.at(0, -39).sized(236, 0).named("freeTickets");
}

void addEventEffects(RouletteView& view, const Ref<Node>& parent) {
    ParticleStyle sparks = effects::twinkle({520, 520}, 14);
    sparks.burst = 50;
    view.Roulette_Event_Effect = parent->add<Particles>(sparks);

    const auto flash = parent->add<Sprite>("fx_glow").sized(1100, 1100).glowing().faded(0);
    view.Roulette_Event_Effect_Animation = flash->add<Animator>();
    // Rises from nothing to full in 0.1 seconds and fades out by 0.7. ChangeEvent_Money times its
    // swap to that peak, so the two have to change together.
    view.Roulette_Event_Effect_Animation->addState(
        "flash", {.seconds = 0.7f, .tracks = {{flash, Property::Opacity, {{0, 0}, {0.1f, 1}, {0.7f, 0}}}}});
}

}  // namespace

RouletteView buildRoulette(const Ref<Node>& content, const Ref<Node>& popUps) {
    RouletteView view{.frame = addGameFrame(content, "행운의 룰렛")};
    effects::addFigure(content, "figure_dancer").root.at(-462, -326).scaled(0.9f);
    addStartPanel(view, content);

    // Shade and rays hang from this one node, so a single fade brings in both.
    view.DardScreen = content->add().faded(0);
    addShade(*view.DardScreen, palette::kBlack.withAlpha(0.7f)).named("dimmer");
    effects::addRays(view.DardScreen, 1150).at(kWheelCentre);

    content->add<Sprite>("roulette_stand").at(0, -270);
    view.wheel = content->add<PrizeWheel>().at(kWheelCentre);
    const auto overWheel = content->add().at(kWheelCentre);
    addEventEffects(view, overWheel);
    ParticleStyle coins = effects::coins();
    coins.burst = 18;
    // No steady stream: coins come just from the burst at each play(), so a win of five bursts
    // asks for 5 * 18 = 90.
    coins.rate = 0;
    coins.angle = {35, 145};
    view.Coin_Particle = overWheel->add<Particles>(coins);
    view.dancers = addDancers(content);

    view.OneButtonPopUp = popUps->add<MessagePopUp>();
    view.HowToUsePopUp = addHowToPopUp(
        popUps, {{"icon_ticket", "룰렛권이 있으면 [003dc9]룰렛권 1개[-]로 무료로 돌릴 수 있습니다."},
                 {"icon_starchip", "룰렛권이 없으면 1회에 [003dc9]스타칩 100개[-]가 차감됩니다."},
                 {"roulette_selector", "룰렛 판이 멈추면 바늘이 가리키는 [d80000]당첨금[-]을 획득합니다."},
                 {"icon_mail", "획득한 당첨금은 [003dc9]수신함[-]으로 지급됩니다."}});
    return view;
}

}  // namespace darov
