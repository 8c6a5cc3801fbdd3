#pragma once

#include "account/shop/goods.h"
#include "core/ui/theme.h"
#include "platform/scene/particles.h"

// The buttons on the shop's shelves, and the parts that its pop-ups share with them.
namespace darov {

inline constexpr float kShopCardHeight = 368;
inline constexpr float kOfferCardWidth = 508;

/// A ware's picture, floating in its own light.
class Showpiece : public Node {
public:
    Showpiece();

    void present(std::string_view picture, Color glow, std::string_view periodBadge = {});

private:
    Ref<Sprite> glow_;
    Ref<Sprite> picture_;
    Ref<Sprite> badge_;
};

struct OfferCard {
    Ref<Button> button;
    Ref<Label> title;
    Ref<Label> count;
    Ref<Label> price;
    Ref<Label> time;
    Ref<Node> Limit_Cover;
};

struct ChanceStrip {
    Ref<Button> button;
    Ref<Label> time;
};

Ref<Button> addGoodsCard(const Ref<Node>& parent, const Goods& goods, float width);
Ref<Button> addPassCard(const Ref<Node>& parent, Pass pass, bool sale);
/// `number` is 1 to 5.
OfferCard addOfferCard(const Ref<Node>& parent, int number);
ChanceStrip addChanceStrip(const Ref<Node>& parent, const Goods& goods);

/// The wrapped box of offer 1 to 5: the server's title alone says what is in it.
void presentOffer(Showpiece& showpiece, int number);

}  // namespace darov
