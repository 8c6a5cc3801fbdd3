/*
 * Checks how amounts, vault amounts and item counts become Korean text, at zero, below zero and at
 * the ends of the range.
 */
#include "core/text/money_text.h"

#include <gtest/gtest.h>

#include "core/state/money.h"

namespace darov {
namespace {

TEST(MoneyText, AmountsReadInGroupsOfFour) {
    const struct {
        std::int64_t amount;
        // Ends in the currency word only if the lowest four digits are not all zero, or the amount
        // is 0.
        const char* plain;
        const char* withUnit;
        // Drops the lowest four digits, so 12,345 reads as 1만금 and 5,000 leaves the bare currency
        // word.
        const char* simple;
    } cases[] = {
        {0, "0금", "0금", "0금"},
        {5'000, "5000금", "5000금", "금"},
        {10'000, "1만", "1만금", "1만금"},
        {12'345, "1만 2345금", "1만 2345금", "1만금"},
        {1'000'500, "100만 0500금", "100만 0500금", "100만금"},
        {100'000'000, "1억", "1억금", "1억금"},
        {100'000'001, "1억 0001금", "1억 0001금", "1억금"},
        {100'010'000, "1억 0001만", "1억 0001만금", "1억 0001만금"},
        {1'000'050'000'000, "1조 5000만", "1조 5000만금", "1조 5000만금"},
        {-150'000, "-15만", "-15만금", "-15만금"},
        {kMostMoney, "922경 3372조 0368억 5477만 5807금", "922경 3372조 0368억 5477만 5807금",
         "922경 3372조 0368억 5477만금"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(convertHangul(each.amount), each.plain);
        EXPECT_EQ(convertHangulWithUnit(each.amount), each.withUnit);
        EXPECT_EQ(convertHangulSimple(each.amount), each.simple);
    }
    // Has no positive counterpart in 64 bits, so its digits cannot come from simply negating it.
    EXPECT_EQ(convertHangul(kLeastMoney), "-922경 3372조 0368억 5477만 5808금");
}

TEST(MoneyText, TheVaultsFieldKeepsEveryGroup) {
    EXPECT_EQ(convertHangul_Bank(1234), "1234만금");
    EXPECT_EQ(convertHangul_Bank(12345), "1억 2345만금");
    // The field counts in units of 만, and unlike the other forms it writes out groups of zeros.
    EXPECT_EQ(convertHangul_Bank(100'000'000), "1조 0000억 0000만금");
    EXPECT_EQ(convertHangul_Bank(kMostMoney), "922해 3372경 0368조 5477억 5807만금");
}

TEST(MoneyText, CountsHaveSeparators) {
    EXPECT_EQ(convertCount(0), "0개");
    EXPECT_EQ(convertCount(999), "999개");
    EXPECT_EQ(convertCount(1'234'567), "1,234,567개");
    EXPECT_EQ(convertCount(-100'000), "-100,000개");
}

}  // namespace
}  // namespace darov
