/*
 * Assembles the shop's cards from sprites, labels and a Showpiece, placed relative to the card's
 * centre. The card functions share addCard for the button and addPriceTag for the price. Goods and
 * pass cards are complete when returned; the offer card and the chance strip hand back references
 * to labels that are still empty, for their owner to fill and keep up to date.
 */
#include "account/shop/shop_cards.h"

#include <fmt/core.h>

#include "core/services/store.h"
#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

// Comes to -130: 54 above the lower edge of a card 368 high, measured from its centre.
constexpr float kPriceY = -kShopCardHeight / 2 + 54;

Ref<Button> addCard(const Ref<Node>& parent, std::string_view panel, std::string name, Vec2 size) {
    const auto card = parent->add<Button>(panel).sized(size).named(std::move(name));
    card->pressScale = 1.02f;
    return card;
}

/// Looks like a button, but the whole card takes the tap. Returns the figure.
Ref<Label> addPriceTag(const Ref<Node>& card, Currency currency, std::string price, Vec2 position, float width) {
    const auto tag = card->add<Sprite>("button_gold").sized(width, 60).at(position);
    // Room on the left for the icon, which a won price lacks because its text ends in 원. A diamond
    // tag 230 wide moves the figure 20 right of centre and leaves it 230 - 40 - 28 = 162 units.
    const float iconRoom = currency == Currency::Won ? 0 : 40;
    if (iconRoom > 0) {
        tag->add<Sprite>(currency == Currency::Diamonds ? "icon_diamond" : "icon_starchip")
            .sized(42, 42)
            .at(-width / 2 + 34, 3);
    }
    return tag->add<Label>(std::move(price), TextStyle{.size = 27, .color = rgb(0x3a1c06), .font = Font::Heavy})
        .at(iconRoom / 2, 3)
        .sized(width - iconRoom - 28, 0);
}

void addSeal(const Ref<Node>& card, std::string_view picture, Vec2 position) {
    oscillate(card->add<Sprite>(picture).at(position).turned(-10), Property::Scale, 0.95f, 1.05f, 1.2f);
}

}  // namespace

Showpiece::Showpiece() {
    glow_ = add<Sprite>("fx_glow").sized(270, 270).glowing();
    picture_ = add<Sprite>();
    badge_ = add<Sprite>().at(-58, 62);
    add<Particles>(effects::twinkle({160, 160}, 3))->play();
    // Only the picture bobs, by 3 units either way; the glow and the badge stay where they are.
    oscillate(picture_, Property::Y, -3, 3, 3.2f);
}

// May be called again on the same showpiece, as the offer pop-up does at each tap. The badge is
// set even when empty, so that the badge of an earlier ware does not stay behind.
void Showpiece::present(std::string_view picture, Color glow, std::string_view periodBadge) {
    picture_->setSprite(picture);
    badge_->setSprite(periodBadge);
    glow_->color = glow;
}

void presentOffer(Showpiece& showpiece, int number) {
    showpiece.present(fmt::format("shop_img_offer{}", number), palette::kGold.withAlpha(0.5f));
}

Ref<Button> addGoodsCard(const Ref<Node>& parent, const Goods& goods, float width) {
    const auto card = addCard(parent, "shop_img_panel", goods.name, {width, kShopCardHeight});
    card->add<Label>(goods.title, style::strong(25)).at(0, 146).sized(width - 56, 0);
    // The ware fills the room between its name and its price.
    card->add<Showpiece>().at(0, 16).scaled(1.12f)->present(goods.picture, goods.glow, goods.periodBadge);
    addPriceTag(card, goods.currency, priceText(goods), {0, kPriceY}, width - 48);
    // Placed from the right edge, 50 inside it, so it keeps to the corner at any card width.
    if (goods.onSale) addSeal(card, "shop_img_double", {width / 2 - 50, 88});
    return card;
}

Ref<Button> addPassCard(const Ref<Node>& parent, Pass pass, bool sale) {
    const bool royal = pass == Pass::Rvip;
    const Goods goods = passGoods(pass, sale);
    const auto card =
        addCard(parent, royal ? "shop_img_panel_red" : "shop_img_panel_blue", goods.name, {584, kShopCardHeight});

    const auto emblem = card->add().at(-160, 90).scaled(0.86f);
    effects::addRays(emblem, 210);
    emblem->add<Showpiece>()->present(goods.picture, goods.glow);
    card->add<Label>(goods.title, style::amount(64)).at(100, 120);
    card->add<Label>("30일 이용권", style::strong(28)).at(100, 64);
    if (sale) {
        addSeal(card, "shop_img_discount", {234, 126});
        // The goods above already hold the event price, so the normal one is fetched anew to be
        // struck out: for VIP, 200 crossed out beside 160.
        card->add<Label>(priceText(passGoods(pass, false)), style::strong(26, palette::kMuted)).at(-166, kPriceY + 2);
        // The bar is 66 wide around -166, so it ends near -133, clear of the price tag, whose left
        // edge is at -115.
        card->add<Fill>(rgb(0xff5040), Vec2{66, 3}).at(-166, kPriceY + 2).turned(8);
    }

    const std::array hints{
        fmt::format("[ffffff]■[-] [ffd014]{}[-] [ffffff]즉시 지급", royal ? "300억" : "100억"),
        fmt::format("[ffffff]■ 금고 입금 한도 금액 [-][ffd014]{}[-][ffffff] 가능", royal ? "5조" : "1조"),
        fmt::format("[ffffff]■ 30일간 매일 접속 시마다 [-][ffd014]{}[-][ffffff] 지급", royal ? "90억" : "30억"),
    };
    const auto benefits = card->add<Sprite>("panel_dark_inset").sized(528, 100).at(0, -42);
    // The three lines land at y 30, 1 and -28, measured from the centre of the inset panel.
    for (float y = 30; const std::string& hint : hints) {
        benefits->add<Label>(hint, style::body(21, Align::Left)).at(-200, y);
        y -= 29;
    }
    addPriceTag(card, goods.currency, priceText(goods), {0, kPriceY}, 230);
    return card;
}

OfferCard addOfferCard(const Ref<Node>& parent, int number) {
    constexpr Vec2 kSize{kOfferCardWidth, kShopCardHeight};
    constexpr float kColumn = 104;
    OfferCard offer;
    const auto card = offer.button = addCard(parent, "shop_img_panel_violet", fmt::format("Limit_{}", number), kSize);

    // Title, count, price and time stay empty until LimitedOffers::fill writes them; the number
    // alone settles the picture and the names.
    offer.title = card->add<Label>("", style::strong(30, palette::kGold)).at(0, 140).sized(kSize.x - 80, 44);
    card->add<Sprite>("divider").sized(kSize.x - 90, 6).at(0, 108);
    presentOffer(*card->add<Showpiece>().at(-132, 0), number);
    card->add<Sprite>("shop_img_limited").at(kColumn, 58);
    offer.count = card->add<Label>("", style::strong(22)).at(kColumn, 6).sized(240, 0);
    // Holds the figure's label rather than the tag, so the price can be set later without touching
    // the icon.
    offer.price = addPriceTag(card, Currency::Diamonds, "", {kColumn, -54}, 210);

    const auto clock = card->add<Sprite>("panel_dark_inset").sized(kSize.x - 56, 46).at(0, kPriceY - 4);
    clock->add<Sprite>("icon_clock").sized(36, 36).at(-196, 0);
    offer.time = clock->add<Label>("", style::strong(21)).at(16, 1).sized(380, 0);

    // Measures 496 by 356, 12 less than the card each way. It is not hidden here: fill shows or
    // hides it by the purchase count.
    offer.Limit_Cover = card->add<Sprite>("rounded_white")
                            .sized(kSize - 12.f)
                            .tinted(palette::kBlack.withAlpha(0.6f))
                            .named(fmt::format("Limit_Cover_{}", number));
    offer.Limit_Cover->add<Sprite>("shop_img_soldout").turned(12);
    return offer;
}

ChanceStrip addChanceStrip(const Ref<Node>& parent, const Goods& goods) {
    ChanceStrip strip;
    const auto card = strip.button = addCard(parent, "shop_img_panel_red", goods.name, {1180, 92});
    // At a width of 1180 even 1% adds about 12 units, where the usual 2% would add nearly 24.
    card->pressScale = 1.01f;
    oscillate(card->add<Sprite>(goods.picture).sized(96, 96).at(-516, 4), Property::Turn, -4, 4, 2);
    // The goods must come from chanceGoods: storeProduct is dereferenced here, and it is null for
    // wares paid in diamonds or star chips.
    card->add<Label>(std::string(goods.storeProduct->name), style::amount(28, Align::Left)).at(-430, 2).sized(350, 0);
    card->add<Label>(goods.title, style::strong(28)).at(40, 2);
    card->add<Sprite>("icon_clock").sized(38, 38).at(180, 2);
    strip.time = card->add<Label>("", style::strong(22, palette::kCream, Align::Left)).at(208, 2).named("chanceTime");
    addPriceTag(card, goods.currency, priceText(goods), {462, -1}, 180);
    card->add<Particles>(effects::twinkle({1100, 70}, 5))->play();
    return strip;
}

}  // namespace darov
