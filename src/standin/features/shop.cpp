/*
 * Sells diamond packs, card backs, avatars, passes and weekly offers from fixed tables. buy()
 * passes the request to sell(), where the item number picks the table and the pid the row, and
 * turns the answer into a message. Diamond packs count against a monthly spending limit, while the
 * other goods are paid from the account's diamonds or star chips. The checks come before the
 * charge and the charge before the goods, so a refusal leaves the account as it was.
 */
#include "standin/features/shop.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "standin/features/profile.h"

namespace darov::standin {
namespace {

struct Pack {
    std::string_view product;
    int diamonds;
    int won;
    // A special pack ends the running chance and is left out of both doublings in sellDiamonds().
    bool special = false;
};

/// A card back or an avatar, which comes with game money.
struct Ware {
    std::string_view product;
    int number;
    int price;
    int days;
    std::int64_t money;
};

// Derives from Ware so that sellWare() takes an offer as it is.
struct Offer : Ware {
    std::string_view title;
    int stock;
};

struct Pass {
    std::string_view product;
    Grade grade;
    int price;
    int eventPrice;
    std::int64_t money;
};

// The order matters: oneStoreProductIds_ is matched to these rows by position, so a pack inserted
// in the middle would shift the ids behind it.
constexpr std::array<Pack, 8> kPacks{{
    {"com.zarvek.darov_dia55", 55, 5'500},
    {"com.zarvek.darov_dia115", 115, 11'000},
    {"com.zarvek.darov_dia238", 238, 22'000},
    {"com.zarvek.darov_dia616", 616, 55'000},
    {"com.zarvek.darov_dia1158", 1158, 99'000},
    {"com.zarvek.darov_38_e", 380, 33'000, true},
    {"com.zarvek.darov_grasp_e", 396, 33'000, true},
    {"com.zarvek.darov_supergrasp_e", 429, 33'000, true},
}};

constexpr std::array<Ware, 7> kCardBacks{{
    {"n_card_10", 8, 10, 1, 100'000'000},
    {"n_card_50", 9, 50, 3, 500'000'000},
    {"n_card_100", 10, 100, 5, 1'000'000'000},
    {"n_card_200", 11, 200, 10, 2'000'000'000},
    {"n_card_500", 12, 500, 15, 5'000'000'000},
    {"n_card_1000", 13, 1000, 30, 10'000'000'000},
    {"n_card_2000", 14, 2000, 60, 20'000'000'000},
}};

constexpr std::array<Ware, 5> kAvatars{{
    {"profile_100", 18, 100, 1, 10'000'000},
    {"profile_300", 19, 300, 1, 30'000'000},
    {"profile_500", 20, 500, 7, 50'000'000},
    {"profile_1000", 21, 1000, 7, 100'000'000},
    {"profile_2000", 22, 2000, 30, 200'000'000},
}};

// A row's position is also its index in the account's offersBought, so reordering would assign the
// week's counts to the wrong offers.
constexpr std::array<Offer, 5> kOffers{{
    {{"e_card_1", 15, 30, 7, 500'000'000}, "매화화투 + 5억금", 5},
    {{"e_card_2", 16, 80, 7, 1'500'000'000}, "싸리화투 + 15억금", 3},
    {{"e_card_3", 17, 150, 7, 3'000'000'000}, "태극화투 + 30억금", 3},
    {{"e_card_4", 18, 300, 7, 7'000'000'000}, "루비화투 + 70억금", 2},
    {{"e_card_5", 19, 600, 7, 15'000'000'000}, "수정화투 + 150억금", 1},
}};

constexpr std::array<Pass, 2> kPasses{{
    {"vip", Grade::Vip, 200, 160, 10'000'000'000},
    {"rvip", Grade::Rvip, 500, 400, 30'000'000'000},
}};

constexpr int kPassDays = 30;
constexpr int kRenewableWithinDays = 10;
constexpr double kChanceSeconds = 3 * 3600;

// The result points into a constant table and stays valid. Null means that this table has no such
// product, even if another one does.
template <class Row, std::size_t Count>
const Row* lookUp(const std::array<Row, Count>& table, std::string_view product) {
    const auto row = std::ranges::find(table, product, &Row::product);
    return row == table.end() ? nullptr : &*row;
}

bool sellWare(Account& account, const Ware* ware, std::int64_t& wallet, std::vector<Item>& owned) {
    // A null ware is caught before its price is read. The caller chooses the wallet, since card
    // backs cost diamonds and avatars star chips.
    if (!ware || !charge(wallet, ware->price)) return false;
    extend(owned, ware->number, account.day, ware->days);
    credit(account.money, ware->money);
    return true;
}

// The year is part of the result, so the same month a year later still counts as a new one.
std::chrono::year_month monthOf(Day day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return date.year() / date.month();
}

/// 1970 began on a Thursday.
Day mondayAfter(Day day) {
    // Strictly after: day 0 gives 0 + 7 - 3 = 4, a Monday, and day 4 itself gives 11. The days
    // from Monday to Sunday share one result, so beginDay() can compare it to notice a new week.
    return day + 7 - (day + 3) % 7;
}

}  // namespace

Shop::Shop(Server& server, std::vector<std::string> oneStoreProductIds)
    : Feature(server), oneStoreProductIds_(std::move(oneStoreProductIds)) {
    on(9010, &Shop::buy);
}

void Shop::beginDay(Day previous) {
    Account& player = account();
    player.chance = previous == 0 ? 1 : random().between(1, 3);
    player.chanceEnd = now().plusSeconds(kChanceSeconds);
    // A new account has no earlier month or week to compare with.
    if (previous == 0) return;
    if (monthOf(previous) != monthOf(today())) player.spentThisMonth = 0;
    if (mondayAfter(previous) != mondayAfter(today())) player.offersBought = {};
}

void Shop::buy(const Request& request) {
    const Answer answer = sell(request);
    // The values of Answer are themselves the message numbers for a refusal.
    if (answer != Answer::Bought) return send(static_cast<int>(answer));
    const bool pass = lookUp(kPasses, request.text("pid")) != nullptr;
    send(9011, belongings(account(), pass).add("limit", limitedOffers(server())));
}

// Looks the product up without charging or changing the account. A listed product can still be
// refused by sell(), for instance when the diamonds do not suffice.
bool Shop::lists(const Request& request) const {
    const std::string product = request.text("pid");
    switch (request.number("item").value_or(-1)) {
        case 0:
        case 4:
        case 5:
            return lookUp(kPacks, product) ||
                   (!product.empty() && std::ranges::find(oneStoreProductIds_, product) != oneStoreProductIds_.end());
        case 1: return lookUp(kCardBacks, product) != nullptr;
        case 2: return lookUp(kAvatars, product) != nullptr;
        case 3: return lookUp(kPasses, product) != nullptr;
        // Every offer is listed every week; what is sold out is refused.
        case 7: return lookUp(kOffers, product) != nullptr;
        // The store's own memberships, which this server does not sell.
        case 6: return product == "com.zarvek.darov_new_vip_i" || product == "com.zarvek.darov_new_rvip_i";
        default: return false;
    }
}

Shop::Answer Shop::sell(const Request& request) {
    Account& player = account();
    const std::string product = request.text("pid");
    const auto answer = [](bool sold) { return sold ? Answer::Bought : Answer::Refused; };
    // The search stays within the table the item number names, so a card back's pid sent with item
    // 2 finds nothing and is refused.
    switch (request.number("item").value_or(-1)) {
        case 0:
        case 4:
        case 5: return sellDiamonds(product);
        case 1: return answer(sellWare(player, lookUp(kCardBacks, product), player.diamonds, player.cardBacks));
        case 2: return answer(sellWare(player, lookUp(kAvatars, product), player.starChips, player.avatars));
        case 3: return sellPass(product, request.flag("event"));
        case 7: return sellOffer(product);
        default: return Answer::Refused;
    }
}

Shop::Answer Shop::sellDiamonds(const std::string& product) {
    Account& player = account();
    const Pack* pack = lookUp(kPacks, product);
    // The id at position n stands for the pack in row n. The shorter length bounds the loop, so a
    // list with fewer or more ids than packs is not read past its end.
    for (std::size_t row = 0; row < std::min(kPacks.size(), oneStoreProductIds_.size()); ++row) {
        if (!product.empty() && oneStoreProductIds_[row] == product) pack = &kPacks[row];
    }
    // The price has to fit into what is left of the month: with a limit of 100'000 and a pack for
    // 33'000, 67'000 already spent passes and 67'001 does not.
    if (!pack || player.spentThisMonth > player.purchaseLimit - pack->won) return Answer::Refused;

    player.spentThisMonth += pack->won;
    std::int64_t diamonds = pack->diamonds;
    if (pack->special) {
        // Credited even if the chance ran out while the store's sheet was open: it has been paid for.
        player.chance = 0;
    } else {
        if (player.shopSale) diamonds *= 2;
        // The exchange reads the flag and sets it in one step, so this doubling happens once per
        // account. Together with a sale, 55 diamonds become 220.
        if (!std::exchange(player.hasPurchased, true)) diamonds *= 2;
    }
    credit(player.diamonds, diamonds, kMostDiamonds);
    return Answer::Bought;
}

Shop::Answer Shop::sellPass(const std::string& product, bool atEventPrice) {
    Account& player = account();
    const Pass* pass = lookUp(kPasses, product);
    // The event flag comes from the request, so the lower price also needs a sale on the account.
    if (!pass || (atEventPrice && !player.shopSale)) return Answer::Refused;

    const bool renewal = player.grade == pass->grade;
    // Keeps a Vip pass from replacing the higher grade below.
    if (player.grade == Grade::Rvip && !renewal) return Answer::AlreadyRvip;
    // With 10 days left a pass can be renewed, with 11 it cannot.
    if (renewal && player.gradeLastDay - today() > kRenewableWithinDays) {
        return pass->grade == Grade::Vip ? Answer::StillVip : Answer::StillRvip;
    }
    if (!charge(player.diamonds, atEventPrice ? pass->eventPrice : pass->price)) return Answer::Refused;

    player.grade = pass->grade;
    // A renewal adds to the days left, so 10 become 40. A Vip who moves up to Rvip starts from
    // today and gives up the remaining Vip days.
    player.gradeLastDay = (renewal ? player.gradeLastDay : today()) + kPassDays;
    credit(player.money, pass->money);
    return Answer::Bought;
}

Shop::Answer Shop::sellOffer(const std::string& product) {
    Account& player = account();
    const Offer* offer = lookUp(kOffers, product);
    if (!offer) return Answer::Refused;
    // The distance from the table's start is the row number. Held by reference, so the increment
    // below reaches the account.
    int& bought = player.offersBought[static_cast<std::size_t>(offer - kOffers.data())];
    // The stock is tested first because sellWare() already charges.
    if (bought >= offer->stock || !sellWare(player, offer, player.diamonds, player.cardBacks)) return Answer::Refused;
    ++bought;
    return Answer::Bought;
}

std::vector<Fields> limitedOffers(Server& server) {
    std::vector<Fields> rows;
    for (const Offer& offer : kOffers) {
        // rows.size() is read before this row is added, so the first offer gets n 1 and the count
        // at index 0. The time sent is the start of the next Monday, the week boundary at which
        // beginDay() clears the counts.
        rows.push_back({{"n", rows.size() + 1},
                        {"m_c", offer.stock},
                        {"n_c", server.account().offersBought[rows.size()]},
                        {"p", offer.price},
                        {"ti", offer.title},
                        {"t", server.startOf(mondayAfter(server.today())).epochMilliseconds()}});
    }
    return rows;
}

}  // namespace darov::standin
