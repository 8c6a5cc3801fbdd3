/*
 * Checks that money sums are held at the ends of their range, and that medal levels and the count
 * still missing change at the thresholds.
 */
#include <gtest/gtest.h>

#include "core/state/medals.h"
#include "core/state/money.h"

namespace darov {
namespace {

TEST(Money, SumsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(saturatingAdd(kMostMoney, -1), kMostMoney - 1);
    EXPECT_EQ(saturatingAdd(kMostMoney, 1), kMostMoney);
    EXPECT_EQ(saturatingAdd(kLeastMoney, -1), kLeastMoney);
    // The range is that of a signed 64-bit integer, so negating the least amount would pass the
    // most by one.
    EXPECT_EQ(saturatingSubtract(0, kLeastMoney), kMostMoney);
    EXPECT_EQ(saturatingSubtract(-2, kMostMoney), kLeastMoney);
    EXPECT_EQ(saturatingMultiply(kLeastMoney, -1), kMostMoney);
    EXPECT_EQ(saturatingMultiply(kMostMoney, -2), kLeastMoney);
}

TEST(Medals, EachLevelBeginsJustPastItsThreshold) {
    const struct {
        int allins;
        int level;
        // Counts to the next level's first all-in: 1 + 50 = 51 begins level 2; the top level
        // misses 0.
        int missing;
    } cases[] = {{-3, 0, 1},   {0, 0, 1},       {1, 1, 50},      {50, 1, 1},     {51, 2, 75},
                 {126, 3, 75}, {1101, 10, 500}, {20'000, 16, 1}, {20'001, 17, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(getMedalLevel(each.allins), each.level) << each.allins;
        EXPECT_EQ(getRemainNextMedal(each.allins), each.missing) << each.allins;
    }
}

}  // namespace
}  // namespace darov
