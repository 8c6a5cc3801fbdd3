/*
 * Turns the account parts that several replies share into shared state on User and ParseCode. Each
 * reader takes a Reply that has already arrived and returns nothing, so callers see the result
 * only through those two singletons. Rows are gathered into local lists first and moved into
 * ParseCode afterwards. Memberships go one step further: the same rows that fill the item list
 * also decide the user's grade and remaining days.
 */
#include "core/replies/account_reading.h"

#include <algorithm>

#include "core/replies/parse_code.h"
#include "core/state/money.h"
#include "core/state/user.h"

namespace darov::replies {
namespace {

/// The server's count of days leaves out today.
std::vector<ItemData> rentedItems(const std::vector<Reply>& rows, int type, std::string_view numberKey) {
    std::vector<ItemData> items;
    // A date of 6 gives 7 days. The sum is formed in 64 bits because adding 1 to the largest int32
    // would overflow.
    for (const Reply& row : rows)
        items.push_back({type, row.int32(numberKey), saturatingInt(std::int64_t{row.int32("date")} + 1)});
    return items;
}

struct Membership {
    std::string grade;
    int days;
    bool isNew;
};

std::vector<ItemData> applyMemberships(const std::vector<Membership>& memberships, ItemSource source) {
    User& user = User::Instance();
    user.vip_count = static_cast<int>(memberships.size());
    if (memberships.empty()) user.user_grade = kGradeNormal;
    // A purchase clears both day counts first, so a grade without a row ends at kNoMembership. A
    // login leaves the old value in that case.
    if (source == ItemSource::Purchase) user.vip_remain_day = user.rvip_remain_day = kNoMembership;

    std::vector<ItemData> items;
    int number = 0;  // An unknown grade repeats the number of the row before it.
    for (const Membership& membership : memberships) {
        if (membership.grade == kGradeVip) {
            number = kVipItem;
            // VIP never replaces RVIP. With rows RVIP 20 and then VIP 5 the grade stays RVIP; a
            // purchase still stores the 5 days, while a login leaves vip_remain_day alone.
            const bool outranked = user.user_grade == kGradeRvip;
            if (!outranked) user.user_grade = kGradeVip;
            if (!outranked || source == ItemSource::Purchase) user.vip_remain_day = membership.days;
        } else if (membership.grade == kGradeRvip) {
            number = kRvipItem;
            user.user_grade = kGradeRvip;
            user.rvip_remain_day = membership.days;
        }
        items.push_back({kItemMembership, number, membership.days, membership.isNew});
    }
    return items;
}

}  // namespace

// All three lists are read before applyMemberships changes the user, so a ReplyError in vip_list
// also leaves the card backs and avatars as they were.
void readOwnedItems(const Reply& reply, ItemSource source) {
    auto cardBacks = rentedItems(reply.rows("card_list"), kItemCardBack, "card");
    auto avatars = rentedItems(reply.rows("profile_list"), kItemAvatar, "profile");
    std::vector<Membership> memberships;
    for (const Reply& row : reply.rows("vip_list"))
        memberships.push_back({row.text("vip"), row.int32("date"), row.boolean("new")});

    ParseCode& lists = ParseCode::Instance();
    lists.CardItemList = std::move(cardBacks);
    lists.ProfileItemList = std::move(avatars);
    lists.VipItemList = applyMemberships(memberships, source);
    lists.rebuildItemList();
}

void readLimitedOffers(const Reply& reply) {
    std::vector<ShopLimitData> offers;
    for (const Reply& row : reply.rows("limit")) {
        offers.push_back({.num = row.int32("n"),
                          .max_count = row.int32("m_c"),
                          .now_count = row.int32("n_c"),
                          .price = row.int32("p"),
                          .title = row.text("ti"),
                          .remain_time = row.time("t")});
    }
    std::ranges::sort(offers, {}, &ShopLimitData::num);
    ParseCode::Instance().ShopLimitList = std::move(offers);
}

void readFirstPurchase(const Reply& reply) {
    // The meaning is turned round: 0 sets first_purchase to true, 1 to false. Other numbers leave
    // the flag alone.
    const int hasBought = reply.int32("first_purchase");
    if (hasBought == 0 || hasBought == 1) User::Instance().first_purchase = hasBought == 0;
}

void readWinsAndLosses(const Reply& reply) {
    User& user = User::Instance();
    user.twoCard_win_count = reply.int32("two_win");
    user.twoCard_lose_count = reply.int32("two_lose");
    user.threeCard_win_count = reply.int32("three_win");
    user.threeCard_lose_count = reply.int32("three_lose");
}

}  // namespace darov::replies
