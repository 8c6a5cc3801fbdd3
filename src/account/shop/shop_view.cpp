/*
 * Builds the shop's nodes once, hands them back in a ShopView, and later shows or hides parts of
 * them. buildShopView() makes a page for each tab, fills shelves with cards through stock() and
 * arrangeShelf(), and adds the pop-ups under a parent of their own. Pages start hidden, so
 * showShopPage() has to run before one is seen. ShopTab, kTabs and ShopView::pages share one
 * index, and the functions keep no state besides the nodes.
 */
#include "account/shop/shop_view.h"

#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr Vec2 kTabSize{214, 58};
/// Low enough to leave the ticker its line under the top bar.
constexpr float kTabY = 207;
constexpr Vec2 kShelfSize{1192, kShopCardHeight + 32};
constexpr float kShelfY = -24;
constexpr float kFooterY = -272;
constexpr float kCardGap = 10;
constexpr Color kOnGold = rgb(0x3a1c06);

struct TabRow {
    const char* caption;
    const char* icon;
    const char* hint;
};

// Rows follow the order of ShopTab, because ShopView::page() turns a tab into an index. A row
// moved alone would put its caption over another tab's goods.
constexpr std::array<TabRow, kShopTabCount> kTabs{{
    {"다이아", "icon_diamond", "다이아는 아이템과 멤버십, 한정 상품을 구매할 때 사용합니다."},
    {"아이템", "icon_gold", "구매한 화투는 마이룸에서 바꿀 수 있습니다. 옆으로 밀어 더 많은 화투를 만나 보세요."},
    {"스타칩", "icon_starchip",
     "구매한 프로필은 마이룸에서 바꿀 수 있습니다. 스타칩은 미션 보상으로 모을 수 있습니다."},
    {"멤버십", "icon_crown", "이용권은 남은 기간이 10일 이하일 때 다시 구매할 수 있습니다."},
    {"한정 상품", "icon_clock", "한정 상품은 판매 기간 동안 정해진 횟수만 구매할 수 있습니다."},
}};

ShopPage addPage(const Ref<Node>& content, const TabRow& row, float tabX) {
    ShopPage page;
    page.tabPlate = content->add<Sprite>("tab_off").sized(kTabSize).at(tabX, kTabY);
    page.tab = content->add<Button>().sized(kTabSize).at(tabX, kTabY).atDepth(2);
    page.tab->pressScale = 1.03f;
    page.tab->add<Sprite>(row.icon).sized(40, 40).at(-68, -1);
    page.tab->addCaption(row.caption, {.size = 25, .font = Font::Heavy});
    page.tab->caption().at(18, -1);

    page.root = content->add().atDepth(4).hidden();
    page.shelf = page.root->add<ScrollView>(kShelfSize, Axis::Horizontal).at(0, kShelfY);
    page.footer = page.root->add<Sprite>("panel_dark_inset").sized(1168, 72).at(0, kFooterY);
    page.footer->add<Label>(row.hint, style::body(22)).tinted(palette::kMuted).sized(1100, 0);
    return page;
}

std::vector<GoodsButton> stock(const ShopPage& page, const std::vector<Goods>& goods, float cardWidth) {
    std::vector<GoodsButton> buttons;
    std::vector<Ref<Button>> cards;
    for (const Goods& ware : goods) {
        cards.push_back(addGoodsCard(page.shelf->content(), ware, cardWidth));
        buttons.push_back({ware, cards.back()});
    }
    arrangeShelf(*page.shelf, cards);
    return buttons;
}

void markAsEvent(const ShopPage& page) {
    const auto badge = page.tab->add<Sprite>("badge_red").sized(70, 26).at(66, 28);
    badge->add<Label>("이벤트", TextStyle{.size = 15, .font = Font::Heavy});
    oscillate(badge, Property::Scale, 1, 1.1f, 1);
}

}  // namespace

PurchasePopUp::PurchasePopUp(bool footnote)
    : MessagePopUp({.ok = "구매", .cancel = "취소", .size = {660, footnote ? 570.f : 530.f}, .footnote = footnote}) {
    constexpr Vec2 kWindow{560, 220};
    // The window takes the top 220 units of the text's area, 8 stay free, and the text keeps the
    // rest with its lower edge unmoved. A text 300 high and centred on 0 ends up 72 high at -114.
    // Both edges are read before the text is resized, since the lines below build on the old area.
    const float textBottom = text->position.y - text->size.y / 2;
    const float top = text->position.y + text->size.y / 2;
    const float textTop = top - kWindow.y - 8;
    text.at(0, (textTop + textBottom) / 2).sized(text->size.x, textTop - textBottom);

    const auto window = body()->add<Sprite>("panel_mat").sized(kWindow).at(0, top - kWindow.y / 2);
    // Clipped 7 units inside the window on every side, so that the rays cannot cover its rim.
    const auto inside = window->add().sized(kWindow - 14.f).clipping();
    effects::addRays(inside, 620).faded(0.6f);
    showpiece = inside->add<Showpiece>();
}

ShopView buildShopView(const Ref<Node>& content, const Ref<Node>& popUps, bool sale,
                       const std::optional<Goods>& chance) {
    ShopView view;
    view.bar = addTopBar(content, "상점");
    content->add<Sprite>("panel_dark").sized(1244, 527).at(0, -82.5f).atDepth(3);
    for (std::size_t index = 0; index < kShopTabCount; ++index)
        view.pages[index] = addPage(content, kTabs[index], -500 + 222 * static_cast<float>(index));
    // Starts on the first tab. Depth 1 keeps it under the buttons at 2, while the panel at 3 and
    // the pages at 4 lie over both.
    view.highlight = content->add<Sprite>("tab_on").sized(kTabSize).at(-500, kTabY).atDepth(1);
    view.freeMoney = addIconButton(content, "icon_gift", "무료 머니", 56).at(562, 229).atDepth(5);
    oscillate(view.freeMoney, Property::Y, 227, 231, 1.6f);

    // Five cards of 228 with their gaps take 1190 of the shelf's 1192 units, so up to five fit
    // without scrolling.
    view.diamonds = stock(view.page(ShopTab::Diamonds), diamondPacks(sale), 228);
    // Narrower, so that the sixth peeps in and shows that there is more.
    view.cardBacks = stock(view.page(ShopTab::Items), cardBackGoods(), 208);
    view.avatars = stock(view.page(ShopTab::StarChips), avatarGoods(), 228);
    if (chance) {
        // Hangs on the page's root, so it is shown and hidden with that page.
        view.chance = addChanceStrip(view.page(ShopTab::Diamonds).root, *chance);
        view.chance.button.at(0, kFooterY);
        // The strip takes the hint's place while the chance lasts.
        view.page(ShopTab::Diamonds).footer->hide();
    }

    ScrollView& passes = *view.page(ShopTab::Membership).shelf;
    view.vip = addPassCard(passes.content(), Pass::Vip, sale);
    view.rvip = addPassCard(passes.content(), Pass::Rvip, sale);
    arrangeShelf(passes, {view.vip, view.rvip});
    if (sale) {
        markAsEvent(view.page(ShopTab::Diamonds));
        markAsEvent(view.page(ShopTab::Membership));
    }

    for (int number = 1; OfferCard & offer : view.offers)
        offer = addOfferCard(view.page(ShopTab::Limited).shelf->content(), number++);

    view.purchasePopUp = popUps->add<PurchasePopUp>(false);
    view.offerPopUp = popUps->add<PurchasePopUp>(true);
    view.twoButtonPopUp = popUps->add<MessagePopUp>(MessageStyle{.ok = "구매", .cancel = "취소"});
    view.purchasePopUp->moveOutSeconds = view.offerPopUp->moveOutSeconds = view.twoButtonPopUp->moveOutSeconds = 0.6f;
    view.oneButtonPopUp = popUps->add<MessagePopUp>();
    // From behind the panel, so that it never hides the text.
    view.confetti = view.oneButtonPopUp->add<Particles>(effects::confetti()).at(0, 150).atDepth(-0.5f);
    return view;
}

// Pages are told apart by address, which works because page() returns a reference into the same
// array that the loop walks.
void showShopPage(const ShopView& view, ShopTab tab) {
    const ShopPage& chosen = view.page(tab);
    for (const ShopPage& page : view.pages) {
        page.root->show(&page == &chosen);
        page.tab->caption()->tintTo(&page == &chosen ? kOnGold : palette::kMuted, 0.1f);
    }
    view.highlight->moveTo(chosen.tab->position, 0.1f);
    chosen.shelf->scrollTo(0);
}

// Leaves the page, the highlight and the other tabs as they are, so hiding the tab of the shown
// page calls for showShopPage() with another one.
void showShopTab(const ShopView& view, ShopTab tab, bool shown) {
    view.page(tab).tab->show(shown);
    view.page(tab).tabPlate->show(shown);
}

void arrangeShelf(ScrollView& shelf, const std::vector<Ref<Button>>& cards) {
    float length = 0;
    for (const auto& card : cards) length += card->size.x + kCardGap;

    // A row longer than the shelf starts at the shelf's left edge, a shorter one half its length
    // left of the centre. Two cards of 228 give a length of 476 and stand at -119 and 119. Six of
    // 208 give 1308, so the row starts at -596 and the first card stands at -487.
    float left = -std::min(length, shelf.size.x) / 2;
    for (const auto& card : cards) {
        card.at(left + (card->size.x + kCardGap) / 2, 0);
        left += card->size.x + kCardGap;
    }
    shelf.setContentLength(length);
}

}  // namespace darov
