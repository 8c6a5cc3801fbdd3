/*
 * Builds the scratch card: a prize label under a stack of foil covers, a slider whose knob is the
 * coin, and the effects and buttons around them. Order of adding matters, since later nodes lie
 * over earlier ones: back stars, card, prize, covers, coin, front stars. Nothing here reacts to
 * input; ScratchCard binds the handles of the returned view.
 */
#include "lobby/mailbox/scratch_card_view.h"

#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr Vec2 kFoilSize{640, 132};

void addCovers(const Ref<Node>& field, ScratchCardView& view) {
    // Each cover reaches from the left end to where the next begins, so that no seam shows between them.
    for (std::size_t index = 0; index < view.FrontSprite.size(); ++index) {
        // With the coin at 0.6, the covers from 0.64 upwards are gone and the one for 0.54 is the
        // widest left. It ends at 0.64, where the next one began.
        const auto cover = field->add<Sprite>("lotto_foil").named("cover_" + std::to_string(index));
        view.FrontSprite[index] = cover;
        // The last cover keeps its full width. It has no next threshold to read, and no torn edge.
        if (index + 1 == view.FrontSprite.size()) break;
        cover->part.max.x = kCoverThresholds[index + 1];
        const auto tear = cover->add<Sprite>("lotto_foil_edge").pivoted(0, 0.5f);
        // Turns the fraction into a distance from the foil's centre: for 0.64, (0.64 - 0.5) * 640
        // - 2 = 87.6.
        tear.at((cover->part.max.x - 0.5f) * kFoilSize.x - 2, 0);
    }
}

ParticleStyle shavingsStyle() {
    return {.picture = "fx_confetti",
            .burst = 10,
            .life = {0.4f, 0.8f},
            .area = {20, kFoilSize.y * 0.8f},
            .angle = {-40, 70},
            .speed = {60, 240},
            .gravity = {0, -900},
            .size = {5, 12},
            .spin = {-540, 540},
            .colors = {rgb(0xe6ebf0), rgb(0xa9b3c0)},
            .additive = false};
}

Ref<Node> addGuide(const Ref<Node>& card) {
    const auto guide = card->add().named("guide").at(0, -146);
    guide->add<Label>("동전을 왼쪽으로 밀어 긁어 보세요!", style::strong(26)).at(24, 0);
    // Mirrored by the negative x scale, the arrow swings 14 to the left and back.
    oscillate(guide->add<Sprite>("icon_arrow").sized(40, 40).scaled(-1, 1), Property::X, -196, -210, 1);
    return guide;
}

}  // namespace

ScratchCardView buildScratchCard(const Ref<PopUpLayer>& popUps) {
    ScratchCardView view;
    view.LottoPanel = popUps->add<PopUp>(PopUpStyle{.closeButton = false, .panel = ""}).named("LottoPanel");
    const auto body = view.LottoPanel->body();
    // These are references into view.effects, so the assignments below fill the array. reveal()
    // plays it from the front: circle first, then back stars, then front stars.
    auto& [circle, backStars, frontStars] = view.effects;

    backStars = body->add<Particles>(effects::starBurst(90, 1700)).named("Lotto_BackStarEffect");
    const auto card = body->add<Sprite>("lotto_card").at(0, 44);
    card->add<Particles>(effects::twinkle({640, 110}, 4)).at(0, 130)->play();

    const auto field = card->add().at(0, -36);
    view.LottoAssetLabel = field->add<Label>("", style::ink(76, Align::Center, Font::Heavy)).named("LottoAssetLabel");
    view.LottoAssetLabel.tinted(rgb(0xb81410)).sized(kFoilSize.x - 60, 0);
    addCovers(field, view);
    view.LottoSlider = field->add<Slider>(kFoilSize.x, "lotto_coin");
    view.LottoSlider->knob().named("LottoThumb")->extraReach = Rect::centred({48, 48});
    // A child of the knob, so the shavings come from wherever the coin is.
    view.shavings = view.LottoSlider->knob()->add<Particles>(shavingsStyle()).at(40, 0);
    view.guide = addGuide(card);

    circle = field->add<Particles>(effects::ring(1100)).named("Lotto_End_CircleEffect");
    frontStars = body->add<Particles>(effects::starBurst(60, 900)).named("Lotto_FrontStarEffect");
    // Clear of the card's rim, between the mailbox's tray and its footer, whose controls stand to either side.
    constexpr float kButtonsY = -228;
    // Shares its place with LottoClose_Btn, so only one of the two may be visible at a time.
    view.scratchAll = addButton(body, "한 번에 긁기", ButtonLook::Wood, {240, 68}).at(0, kButtonsY);
    view.LottoClose_Btn = addButton(body, "확인", ButtonLook::Gold, {240, 68}).at(0, kButtonsY);
    return view;
}

}  // namespace darov
