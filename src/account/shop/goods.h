#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/palette.h"

// What the shop always sells. The limited offers come from the server instead. A card names only what the catalogue
// holds: what else a purchase brings is the server's to say.
namespace darov {

struct StoreProduct;

enum class Currency { Won, Diamonds, StarChips };
enum class Pass { Vip, Rvip };

struct Goods {
    /// The name of its button.
    std::string name;
    std::string title;
    std::string picture;
    /// Empty for what does not expire.
    std::string periodBadge;
    Color glow = palette::kGold.withAlpha(0.5f);
    /// The question before it is bought.
    std::string prompt;

    Currency currency = Currency::Diamonds;
    int price = 0;
    bool onSale = false;
    bool isChance = false;

    /// What is paid in won is bought from the store; the rest from the server, by `pid` and `item`.
    const StoreProduct* storeProduct = nullptr;
    std::string pid;
    std::string item;
};

/// A sale doubles the diamonds and keeps the price.
std::vector<Goods> diamondPacks(bool sale);
std::vector<Goods> cardBackGoods();
std::vector<Goods> avatarGoods();
Goods passGoods(Pass pass, bool atEventPrice);
/// Nothing for a type outside 1 to 3.
std::optional<Goods> chanceGoods(int chanceType);

/// "5,500원" for won; a bare number for what is shown beside its icon.
std::string priceText(const Goods& goods);

}  // namespace darov
