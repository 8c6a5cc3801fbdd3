/*
 * Builds the two faces of the timed offer: a badge with a small clock on the lobby's anchor, and a
 * pop-up with a poster, the time left and a purchase button. Texts that depend on the offer start
 * empty or with a default, and TimedOffer fills them in through the returned handles.
 */
#include "lobby/offer/offer_view.h"

#include "core/ui/effects.h"

namespace darov {
namespace {

void addBadge(const Ref<Node>& anchor, OfferView& view) {
    view.badge = anchor->add<Button>().sized(124, 144).hidden();
    effects::addRays(view.badge, 170).at(0, 26);
    const auto chest = view.badge->add<Sprite>("nav_offer").sized(88, 88).at(0, 28);
    view.badge->add<Label>("스페셜 찬스", style::strong(20)).at(0, -24);
    view.chanceInShop_Time_label = view.badge->add<Sprite>("panel_pill")
                                       .sized(124, 30)
                                       .at(0, -54)
                                       ->add<Label>("", TextStyle{.size = 17, .font = Font::Bold})
                                       .named("offerClock")
                                       .sized(104, 0);

    // Times are in seconds. The chest swings by 10 each way, then by 7 and 4, and both tracks end
    // at 0.7 with the values they began with, so the state can be played again without a jump.
    const Track rattle{chest, Property::Turn, {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 7}, {0.55f, -4}, {0.7f, 0}}};
    const Track swell{chest, Property::Scale, {{0, 1}, {0.2f, 1.14f}, {0.7f, 1}}};
    view.ChanceShop_Ani = view.badge->add<Animator>();
    view.ChanceShop_Ani->addState("Purchase_Chance", {.seconds = 0.7f, .tracks = {rattle, swell}});
}

void addPopUp(const Ref<Node>& popUps, OfferView& view) {
    view.ShopChancePopUp = popUps->add<PopUp>(PopUpStyle{.title = "스페셜 구매 찬스", .size = {730, 520}}).at(0, -10);
    view.ShopChancePopUp->moveOutSeconds = 0.6f;
    const Ref<Node> body = view.ShopChancePopUp->body();

    // Only a first picture: TimedOffer puts in the one for the current type before it opens the
    // pop-up.
    const auto poster = view.ShopChanceMain_Sprite = body->add<Sprite>("special_img_chance1").at(0, 72);
    view.diamonds = poster->add<Label>("", style::strong(44)).at(148, -44).sized(290, 0);
    // Not played here, so that it sparkles only while the pop-up is open; TimedOffer starts and
    // stops it.
    view.ShopChanceParticle = poster->add<Particles>(effects::twinkle({600, 250}, 14));

    const auto clock = body->add<Sprite>("panel_paper_inset").sized(420, 50).at(0, -108);
    clock->add<Sprite>("icon_clock").sized(38, 38).at(-176, 0);
    clock->add<Label>("남은 시간", style::ink(22, Align::Left)).at(-148, 1);
    view.shopChanceRemainTime_Label =
        clock->add<Label>("", style::ink(26, Align::Center, Font::Bold)).tinted(palette::kRedInk);
    // The text reaches from -46 to 194 within the clock's 420, clear of the caption that starts at
    // -148.
    view.shopChanceRemainTime_Label.named("offerTimeLeft").at(74, 1).sized(240, 0);

    view.buy = addButton(body, "구매", ButtonLook::Gold, {320, 72}).at(0, -186);
}

}  // namespace

OfferView buildOfferView(const Ref<Node>& anchor, const Ref<Node>& popUps) {
    OfferView view;
    addBadge(anchor, view);
    addPopUp(popUps, view);
    return view;
}

}  // namespace darov
