#pragma once

#include <array>

#include "account/shop/shop_cards.h"
#include "core/ui/pop_up.h"
#include "core/ui/top_bar.h"
#include "platform/ui/scroll_view.h"

namespace darov {

enum class ShopTab { Diamonds, Items, StarChips, Membership, Limited };

inline constexpr std::size_t kShopTabCount = 5;
inline constexpr std::size_t kOfferSlots = 5;

struct ShopPage {
    /// The highlight slides between these two.
    Ref<Button> tab;
    Ref<Sprite> tabPlate;
    Ref<Node> root;
    Ref<ScrollView> shelf;
    /// The tab's hint under the shelf.
    Ref<Node> footer;
};

struct GoodsButton {
    Goods goods;
    Ref<Button> button;
};

/// A ware in its light over the question whether to buy it.
class PurchasePopUp : public MessagePopUp {
public:
    /// `footnote` leaves a line for a limited offer's count.
    explicit PurchasePopUp(bool footnote);

    Ref<Showpiece> showpiece;
};

struct ShopView {
    const ShopPage& page(ShopTab tab) const { return pages[static_cast<std::size_t>(tab)]; }

    TopBar bar;
    std::array<ShopPage, kShopTabCount> pages;
    Ref<Sprite> highlight;
    Ref<Button> freeMoney;

    std::vector<GoodsButton> diamonds;
    std::vector<GoodsButton> cardBacks;
    std::vector<GoodsButton> avatars;
    Ref<Button> vip;
    Ref<Button> rvip;
    /// Its handles are empty without a chance.
    ChanceStrip chance;
    std::array<OfferCard, kOfferSlots> offers;

    Ref<PurchasePopUp> purchasePopUp;
    Ref<PurchasePopUp> offerPopUp;
    Ref<MessagePopUp> twoButtonPopUp;
    Ref<MessagePopUp> oneButtonPopUp;
    Ref<Particles> confetti;
};

ShopView buildShopView(const Ref<Node>& content, const Ref<Node>& popUps, bool sale,
                       const std::optional<Goods>& chance);

/// Shows that tab's page from its start, and hides the others.
void showShopPage(const ShopView& view, ShopTab tab);
void showShopTab(const ShopView& view, ShopTab tab, bool shown);

/// Stands the cards in a row, which is centred if it fits and scrolls if not.
void arrangeShelf(ScrollView& shelf, const std::vector<Ref<Button>>& cards);

}  // namespace darov
