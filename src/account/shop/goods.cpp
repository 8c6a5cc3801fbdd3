/*
 * Builds the wares that the shop sells from small tables: each gets its texts, picture and price,
 * and those bought from the server also the pid and item of their order. Won wares go through
 * forWon and point to their store product; the others leave that pointer null. The question is
 * composed from the same values, so a price changed in a table changes on the card and in the
 * question alike.
 */
#include "account/shop/goods.h"

#include <array>

#include <fmt/core.h>

#include "account/item_catalogue.h"
#include "core/services/store.h"
#include "core/text/money_text.h"

namespace darov {
namespace {

constexpr Color kDiamondGlow = rgb(0x6cc8ff, 0.5f);

/// Both texts are followed by their particle, which depends on their last syllable.
std::string prompt(std::string_view what, std::string_view objectParticle, std::string_view price,
                   std::string_view meansParticle) {
    return fmt::format("[d80000]{}[-][1e1c18]{}[-]\n[003dc9]{}[-][1e1c18]{} 구매하시겠습니까?[-]", what, objectParticle,
                       price, meansParticle);
}

std::string periodBadge(int number) {
    return fmt::format("shop_img_paeday{}", number);
}

// Keeps the address of the product, which must therefore outlive every copy of the Goods. The
// diamond count goes into the title alone; the price is the store product's.
Goods forWon(const StoreProduct& product, int diamonds) {
    return {.title = fmt::format("다이아 {}개", diamonds),
            .glow = kDiamondGlow,
            .currency = Currency::Won,
            .price = product.priceWon,
            .storeProduct = &product};
}

}  // namespace

std::vector<Goods> diamondPacks(bool sale) {
    struct Row {
        const char* name;
        int diamonds;
    };
    // Rows pair with kDiamondPacks by position, so both must keep the same order and length.
    constexpr std::array<Row, kDiamondPacks.size()> kRows{
        {{"Dia_55", 55}, {"Dia_115", 115}, {"Dia_238", 238}, {"Dia_716", 616}, {"Dia_1158", 1158}}};

    std::vector<Goods> packs;
    for (const Row& row : kRows) {
        // Until push_back, packs.size() is the index of the row at hand: the first row takes store
        // product 0 and picture shop_img_dia1. On sale its title says 110 instead of 55.
        Goods pack = forWon(kDiamondPacks[packs.size()], row.diamonds * (sale ? 2 : 1));
        pack.name = row.name;
        pack.picture = fmt::format("shop_img_dia{}", packs.size() + 1);
        // Comes after the title, price and currency are set, since it reads all three.
        pack.prompt = prompt(pack.title, "를", priceText(pack), "으로");
        pack.onSale = sale;
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::vector<Goods> cardBackGoods() {
    std::vector<Goods> goods;
    // Numbers run on with the prices: card back 8 costs 10 diamonds and 14 costs 2000. The
    // catalogue must hold all seven, as each lookup is dereferenced directly. The pid follows the
    // price, not the number, so card back 8 is ordered as n_card_10.
    int number = 8;
    for (const int price : {10, 50, 100, 200, 500, 1000, 2000}) {
        const CatalogueItem& back = *findCardBack(number);
        goods.push_back({.name = fmt::format("Card_{}", number),
                         .title = std::string(back.name),
                         .picture = cardBackPicture(number),
                         .periodBadge = periodBadge(number),
                         .glow = back.glow,
                         .prompt = prompt(back.name, "를", fmt::format("{} 다이아", price), "로"),
                         .price = price,
                         .pid = fmt::format("n_card_{}", price),
                         .item = "1"});
        ++number;
    }
    return goods;
}

std::vector<Goods> avatarGoods() {
    struct Row {
        int number;
        int price;
        int badge;
    };
    // The badge has a column of its own because it does not follow the number: avatars 18 and 19
    // share badge 8. The price also forms the name and pid, so changing 300 would change
    // profile_300 too.
    constexpr std::array<Row, 5> kRows{{{18, 100, 8}, {19, 300, 8}, {20, 500, 15}, {21, 1000, 15}, {22, 2000, 13}}};

    std::vector<Goods> goods;
    for (const Row& row : kRows) {
        goods.push_back({.name = fmt::format("ProfileCard_{}", row.price),
                         .title = "프로필",
                         .picture = avatarPicture(row.number),
                         .periodBadge = periodBadge(row.badge),
                         .glow = findAvatar(row.number)->glow,
                         .prompt = prompt("프로필", "을", fmt::format("{} 스타칩", row.price), "으로"),
                         .currency = Currency::StarChips,
                         .price = row.price,
                         .pid = fmt::format("profile_{}", row.price),
                         .item = "2"});
    }
    return goods;
}

// The event changes the price, the question and onSale; name, pid and item stay the same.
Goods passGoods(Pass pass, bool atEventPrice) {
    struct Row {
        const char* title;
        const char* pid;
        int price;
        int eventPrice;
    };
    const Row row = pass == Pass::Vip ? Row{"VIP", "vip", 200, 160} : Row{"RVIP", "rvip", 500, 400};
    const int price = atEventPrice ? row.eventPrice : row.price;
    return {.name = row.title,
            .title = row.title,
            .picture = fmt::format("myroom_icon_{}", row.pid),
            .prompt = prompt(fmt::format("{} 30일 이용권", row.title), "을", fmt::format("{} 다이아", price), "로"),
            .price = price,
            .onSale = atEventPrice,
            .pid = row.pid,
            .item = "3"};
}

std::optional<Goods> chanceGoods(int chanceType) {
    constexpr std::array<int, kChanceOffers.size()> kDiamonds{380, 396, 429};
    const StoreProduct* product = chanceOffer(chanceType);
    // Must come before the table is read: type 0, which endChance leaves behind, would turn into
    // index -1 and wrap to a huge value.
    if (!product) return {};

    Goods goods = forWon(*product, kDiamonds[static_cast<std::size_t>(chanceType - 1)]);
    goods.name = "Special";
    goods.isChance = true;
    goods.picture = fmt::format("shop_img_chance{}", chanceType);
    goods.prompt = fmt::format("[BE0000FF]{}[-][000000FF]를[-]\n[003FBEFF]{}[-][000000FF]으로 구매하시겠습니까?[-]",
                               goods.title, priceText(goods));
    return goods;
}

std::string priceText(const Goods& goods) {
    return withSeparators(goods.price) + (goods.currency == Currency::Won ? "원" : "");
}

}  // namespace darov
