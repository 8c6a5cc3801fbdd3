/*
 * Builds the nodes of the table's special moments and returns them in small structs of references,
 * for other code to show and play. Both celebrations start from addCelebration and add particles
 * of their own to it. What belongs to the mat hangs on `space`, while the celebrations go on the
 * `shows` layer above it. The pictures and lights that announce something start hidden, but the
 * jackpot counter is visible from the start.
 */
#include "table/view/show_views.h"

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"
#include "table/rules/seat_rules.h"
#include "table/view/seat_view.h"

namespace darov::table {
namespace {

// In table units, so the layer passed to addCelebration must place its children in those.
constexpr Vec2 kMiddle{6.4f, 3.8f};
/// Wide enough to darken a row of buttons that reaches past the table.
constexpr Vec2 kBackdropSize{4 * kDesignSize.x, kDesignSize.y};

// Backdrop, lights and picture are siblings, so each has to be shown or played by itself. The
// Effect hides itself until play().
CelebrationView addCelebration(const Ref<Node>& layer, std::string_view picture, std::string name) {
    CelebrationView view;
    // The centre of the design area is divided by kUnit because the layer counts in table units,
    // while the size of the fill stays in design units.
    view.blackBackSprite =
        layer->add<Fill>(palette::kBlack.withAlpha(0.78f), kBackdropSize).at(kDesignSize / 2.f / kUnit).hidden();
    view.particles = layer->add<Effect>().at(kMiddle);
    view.particles->addGlow({1300, 900}, rgb(0xc84818, 0.7f));
    effects::addRays(view.particles, 1000);
    view.particles->addParticles(effects::ring(1300));
    view.particles->addParticles(effects::starBurst(70, 1100));
    view.particles->addParticles(effects::twinkle({1000, 560}, 40));
    view.picture = layer->add<Sprite>(picture).at(kMiddle).named(std::move(name)).hidden();
    return view;
}

}  // namespace

CelebrationView buildBright38(const Ref<Node>& shows) {
    const CelebrationView view = addCelebration(shows, "ingame_img_38", "win38");
    // `view` is const, but it holds references, so the nodes behind them can still be added to.
    view.particles->addParticles(effects::confetti()).scaled(1.5f);
    view.particles->addParticles(effects::petals());
    return view;
}

JackpotView buildJackpot(const Ref<Node>& space, const Ref<Node>& shows) {
    JackpotView view;
    // Above the cards, which are dealt from behind it.
    const auto counter = space->add<Sprite>().at(6.4f, 6.88f).atDepth(depth::kMarks).named("jackpotCounter");
    view.jackpotMoneyBackSprite = counter;
    view.jackpotCardCountTextSprite = counter->add<Sprite>().at(-122, 0);
    view.jackpotText =
        counter->add<Label>("0", style::amount(27, Align::Right)).at(176, 0).sized(226, 0).named("jackpotText");
    view.jackpotOpenObj = counter->add<Effect>().atDepth(-1).named("jackpotOpen");
    // Two strips, 400 wide and 4 high, that run along the lower and the upper edge of the counter,
    // 24 from its middle.
    for (const float edge : {-24, 24}) view.jackpotOpenObj->addParticles(effects::twinkle({400, 4}, 5)).at(0, edge);

    view.jackpotOpenAni =
        space->add<Sprite>().at(6.4f, 6.1f).atDepth(depth::kJackpotOpening).named("jackpotChest").hidden();
    // A child of the chest, so it is seen only while the chest is shown and the effect itself
    // plays.
    view.jackpotOpenAni2 = view.jackpotOpenAni->add<Effect>();
    view.jackpotOpenAni2->addParticles(effects::starBurst());
    view.jackpotOpenAni2->addParticles(effects::coins(1.2f)).scaled(0.6f);
    // The pulse between 1 and 1.06 is set up once, at build time; play() does not restart it.
    oscillate(view.jackpotOpenAni2->add<Sprite>("ingame_txt_jackpot_open").at(0, -80), Property::Scale, 1, 1.06f, 0.6f);

    view.jackpotResult = addCelebration(shows, "ingame_img_jackpot_win", "jackpotResult");
    view.jackpotResult.particles->addParticles(effects::coins(3)).scaled(1.6f);
    // Belongs to the picture, so the amount appears and disappears with it.
    view.jackpotWinMoneyText = view.jackpotResult.picture->add<Label>("", style::amount(44))
                                   .at(0, -138)
                                   .sized(440, 0)
                                   .named("jackpotWinMoneyText");
    return view;
}

HighLightView buildHighLight(const Ref<Node>& space) {
    HighLightView view;
    view.highLightBackSprite = space->add<Fill>(palette::kBlack.withAlpha(0.55f))
                                   .pivoted(0, 0)
                                   .atDepth(depth::kSpotlight)
                                   .named("spotlight")
                                   .hidden();
    // One parent for the shades, so a single show or hide covers every slot. It counts in table
    // units like `space`, which lets panelPosition be used unchanged.
    view.shades = space->add().inUnits(kUnit).atDepth(depth::kMarks).hidden();
    for (int slot = 0; slot < kSeatCount; ++slot) {
        const bool own = slot == kOwnSlot;
        // Halfway between the panel and the middle card, so that one light covers both.
        const Vec2 centre = (panelPosition(slot) + middleCardPosition[slot]) / 2.f;
        view.highLightSpriteObj[slot] = space->add<Sprite>("ingame_img_spotlight")
                                            .at(centre + Vec2{own ? 0.25f : 0, 0})
                                            .scaled(own ? 1.3f : 1)
                                            .glowing()
                                            .atDepth(depth::kSpotlight)
                                            .named("light" + std::to_string(slot))
                                            .hidden();
        // Uses the panel's size plus 4 on each side, and the same 1.12 as addPanel for the own
        // slot, or the shade would not fit the panel it covers.
        view.highLightShadeSpriteObj[slot] = view.shades->add<Sprite>("ingame_img_shade")
                                                 .at(panelPosition(slot))
                                                 .sized(panelSize(slot) + 8.f)
                                                 .scaled(own ? 1.12f : 1)
                                                 .named("shade" + std::to_string(slot));
    }

    // A little above the spotlights in depth, so that the lights of the pot are not mixed with
    // them.
    view.highLightPTC = space->add<Effect>().at(kPilePosition).atDepth(depth::kSpotlight + 0.1f).named("bigPot");
    view.highLightPTC->addGlow({720, 420}, rgb(0xff9020));
    effects::addRays(view.highLightPTC, 480);
    view.highLightPTC->addParticles(effects::twinkle({440, 190}, 26));
    return view;
}

DrawBannerView buildDrawBanner(const Ref<Node>& space) {
    const auto add = [&](std::string_view picture) {
        return space->add<Sprite>(picture).at(6.4f, 3.72f).atDepth(depth::kSqueeze).hidden();
    };
    // A braced list is evaluated from left to right, so the plate is added before the words that
    // share its place and depth. The words get their picture later.
    return {add("panel_notice").sized(540, 80), add({}).named("drawText")};
}

}  // namespace darov::table
