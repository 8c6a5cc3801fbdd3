/*
 * Checks the shop's purchase rules as plain functions, without a screen or server. Each table sits
 * on a limit and one step past it, and breaks several rules at once to fix which refusal comes
 * first.
 */
#include "account/shop/purchase_rules.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/state/rows.h"
#include "core/state/user.h"

namespace darov {
namespace {

// An allowed purchase becomes an empty title, so one column covers both outcomes.
std::string titleOf(const std::optional<ShopMessage>& refusal) {
    return refusal ? refusal->title : "";
}

TEST(PurchaseRules, MonthlyCapsAllowTheCapItselfAndTheLawComesFirst) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The purchase costs 33,000: 467,000 reaches the legal 500,000 exactly and passes. A higher
    // own cap cannot lift that, and the last row must not overflow when the price is added.
    const struct {
        int spent;
        int ownCap;
        const char* refusal;
    } cases[]{
        {467'000, 500'000, ""},          {467'001, 500'000, "구매한도 초과"}, {467'001, 900'000, "구매한도 초과"},
        {67'000, 100'000, ""},           {67'001, 100'000, "설정한도 초과"},  {0, 0, "설정한도 초과"},
        {kMost, kMost, "구매한도 초과"},
    };
    for (const auto& [spent, ownCap, refusal] : cases) {
        const User user{.month_cash = spent, .max_purchase = ownCap};
        EXPECT_EQ(titleOf(checkMonthlyCaps(user, 33'000)), refusal) << spent << " of " << ownCap;
    }
}

TEST(PurchaseRules, ALimitedOfferIsCheckedForDiamondsThenCountThenTime) {
    const struct {
        int diamonds;
        int bought;
        bool inTime;
        const char* refusal;
    } cases[]{
        {30, 1, true, ""},
        {29, 2, false, "다이아 부족"},
        {30, 2, false, "구매가능횟수 초과"},
        {30, 1, false, "구매가능시간 초과"},
    };
    for (const auto& [diamonds, bought, inTime, refusal] : cases) {
        const ShopLimitData offer{.max_count = 2, .now_count = bought, .price = 30};
        EXPECT_EQ(titleOf(checkLimitedOffer(User{.cash = diamonds}, offer, inTime)), refusal);
    }
}

TEST(PurchaseRules, TheLastDayIsCountedInSeconds) {
    // From one full day on, the seconds are dropped.
    EXPECT_EQ(offerTimeText(86'400), "판매 종료까지 01일 00시간 00분 남음");
    EXPECT_EQ(offerTimeText(86'399), "판매 종료까지 23시간 59분 59초 남음");
}

}  // namespace
}  // namespace darov
