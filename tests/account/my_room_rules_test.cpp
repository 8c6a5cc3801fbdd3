/*
 * Checks the plain rules behind the my-room screens without opening any: the texts for records and
 * missions, and how far an amount typed for the vault is cut down. Most tests compare exact
 * strings, so spacing, colour codes and units count too.
 */
#include <gtest/gtest.h>

#include "account/my_room/missions.h"
#include "account/my_room/record.h"
#include "account/my_room/vault_rules.h"
#include "core/state/money.h"
#include "core/state/user.h"

namespace darov::my_room {
namespace {

TEST(RecordText, RoundsTheWinRateAndSurvivesHugeCounts) {
    EXPECT_EQ(recordText(0, 0), "[cbc3ae]전적없음");
    EXPECT_EQ(recordText(0, 4), "[cbc3ae]4전 0승 4패[-][c3ba29](0%)");
    // 1 win in 8 games is 12.5%, which rounds up to 13.
    EXPECT_EQ(recordText(1, 7), "[cbc3ae]8전 1승 7패[-][c3ba29](13%)");
    // The sum of 4,000,000,000 does not fit a signed 32-bit integer, so the total must be added in
    // a wider type.
    EXPECT_EQ(recordText(2'000'000'000, 2'000'000'000),
              "[cbc3ae]4000000000전 2000000000승 2000000000패[-][c3ba29](50%)");
}

TEST(RecordText, SignsTheDaysChange) {
    EXPECT_EQ(goldChangeText("0"), "0금");
    EXPECT_EQ(goldChangeText("150000"), "+15만");
    EXPECT_EQ(goldChangeText("-123456"), "-12만 3456금");
    // Text that is not a number counts as no change.
    EXPECT_EQ(goldChangeText("much"), "0금");
}

TEST(MissionTitle, DependsOnNumberAndReward) {
    EXPECT_EQ(missionTitle({.num = 1, .max_count = 5}), "타짜 채널 플레이 5회");
    EXPECT_EQ(missionTitle({.num = 10, .max_count = 3}), "3장방 3연승");
    // Number 12 names its stone by the reward, so the same mission appears with three rewards.
    EXPECT_EQ(missionTitle({.num = 12, .max_count = 1, .reward_count = 50}), "보석캐기 교환 완료(루비) 1회");
    EXPECT_EQ(missionTitle({.num = 12, .max_count = 1, .reward_count = 100}), "보석캐기 교환 완료(자수정) 1회");
    EXPECT_EQ(missionTitle({.num = 12, .max_count = 1, .reward_count = 30}), "보석캐기 교환 완료(사파이어) 1회");
    EXPECT_EQ(missionTitle({.num = 16, .max_count = 2}), "2회");
}

TEST(VaultRules, NeverOfferMoreThanWalletCapOrBalance) {
    constexpr std::int64_t kCap = 100'000'000;
    // Funds are wallet, vault balance and cap; `typed` counts units of 10,000. With 50,009,999 in
    // the wallet, 5001 becomes 5000, as only whole units move. With 80,000,000 under a cap of
    // 100,000,000, just 2000 more fit. Sixty nines, too many for 64 bits, must end at the cap, and
    // signs or letters are dropped, so "-1a2" reads as 12.
    const struct {
        VaultFunds funds;
        bool deposit;
        std::string typed;
        const char* shown;
        // Empty means that the move is allowed; a refusal comes when not even one unit of 10,000
        // can move.
        const char* refusal = "";
    } cases[] = {
        {{50'000'000, 0, kCap}, true, "3000", "3000만금"},
        {{50'000'000, 0, kCap}, true, "5000", "5000만금"},
        {{50'009'999, 0, kCap}, true, "5001", "5000만금"},
        {{300'000'000, 80'000'000, kCap}, true, "2001", "2000만금"},
        {{300'000'000, 0, kCap}, true, std::string(60, '9'), "1억 0000만금"},
        {{50'000'000, 0, kCap}, true, "-1a2", "12만금"},
        {{50'000'000, 0, kCap}, true, "금", ""},
        {{10'000, 0, kCap}, true, "7", "1만금"},
        {{9'999, 0, kCap}, true, "1", "", "보유금액 부족"},
        {{50'000, kCap, kCap}, true, "1", "", "입금 한도 초과"},
        {{50'000, kCap - 9'999, kCap}, true, "1", "", "입금 한도 초과"},
        {{kMostMoney, kLeastMoney, kMostMoney}, true, std::string(30, '9'), "922경 3372조 0368억 5477만금"},
        {{0, 120'000'000, kCap}, false, "20000", "1억 2000만금"},
        {{0, 120'000'000, kCap}, false, "11999", "1억 1999만금"},
        {{kCap, 0, kCap}, false, "1", "", "금고잔액 부족"},
    };
    for (const auto& [funds, deposit, typed, shown, refusal] : cases) {
        SCOPED_TRACE(typed + " -> " + shown + refusal);
        EXPECT_EQ(funds.corrected(typed, deposit), shown);
        // The corrected text goes back in and must come out unchanged, so correcting a field again
        // never shifts the amount.
        EXPECT_EQ(funds.corrected(shown, deposit), shown);
        EXPECT_EQ(funds.refusal(deposit), refusal);
    }
}

TEST(VaultRules, TheCapFollowsTheGrade) {
    // Three different caps, so a mix-up between grades shows; "king" matches none of them and gets
    // 0.
    for (const auto& [grade, cap] : {std::pair{"normal", 1}, {"vip", 2}, {"rvip", 3}, {"king", 0}}) {
        const User user{.user_grade = grade, .bank_deposit_normal = 1, .bank_deposit_vip = 2, .bank_deposit_rvip = 3};
        EXPECT_EQ(VaultFunds::of(user).limit_money, cap) << grade;
    }
}

}  // namespace
}  // namespace darov::my_room
