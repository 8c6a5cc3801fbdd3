/*
 * Feeds account replies to the dispatcher and checks the stored user data, the lists and the calls
 * that the live screen noted. receive takes a code and the fields of a reply body and returns the
 * calls it caused, so Calls{} means that no screen was told. State is updated even where no screen
 * listens, which is why the tests check stored values and calls separately.
 */
#include "core/replies/replies_fixture.h"
#include "core/state/preference_keys.h"

namespace darov {
namespace {

using AccountReplies = RepliesTest;

// Doubled braces are fmt's escapes for literal ones; the two single pairs take firstPurchase and
// the memberships. An empty memberships string yields "vip_list":[].
std::string purchase(std::string_view memberships, int firstPurchase = 1) {
    return fmt::format(R"("asset":1,"cash":2,"coin":3,"month_cash":5500,"first_purchase":{},"limit":[],
                          "card_list":[{{"card":8,"date":5}}],"profile_list":[],"vip_list":[{}])",
                       firstPurchase, memberships);
}

constexpr char kVip[] = R"({"vip":"vip","date":15,"new":true})";
constexpr char kRvip[] = R"({"vip":"rvip","date":30,"new":false})";

// Mission 2 is sent second but must be stored first. The reply's count, now and rew become
// max_count, now_count and reward_count, and the numeric gold_change is kept as the text "-600".
TEST_F(AccountReplies, TheOwnRoomOpensWithTheRecordAndSortedMissions) {
    receive(8051, R"("recharge":1,"two_win":2,"two_lose":3,"three_win":4,"three_lose":5,"gold_change":-600,
        "jackpot_count":7,"allin_count":8,"mission":[{"num":9,"count":1,"now":0,"rew":1,"type":1},
        {"num":2,"count":10,"now":4,"rew":500,"type":3}])");
    EXPECT_EQ(nextScene(), SceneId::MyRoom);
    EXPECT_EQ(std::tie(user.recharge, user.threeCard_lose_count, user.TodayGoldChange, user.JackpotGetCount,
                       user.madeAllinCount),
              std::tuple(1, 5, "-600", 7, 8));
    const TodayMission_Data& first = dispatcher.TodayMissionList.at(0);
    EXPECT_EQ(std::tie(first.num, first.max_count, first.now_count, first.reward_count, first.reward_type),
              std::tuple(2, 10, 4, 500, 3));
}

// Amounts replace the old ones instead of adding to them: asset goes from 1 to 7, not to 8.
TEST_F(AccountReplies, TheVaultAndTheNicknameFollowTheServer) {
    enter(SceneId::MyRoom);
    EXPECT_EQ(receive(8011, R"("asset":1,"balance":9)"), Calls{"SuccessDeposit"});
    EXPECT_EQ(receive(8021, R"("asset":7,"balance":3)"), Calls{"SuccessWithdaw"});
    EXPECT_EQ(receive(4011, R"("nickname":"새이름","cash":80)"), Calls{"SuccessNicknameChange"});
    EXPECT_EQ(std::tie(user.asset, user.balance, user.nickname, user.cash), std::tuple(7, 3, "새이름", 80));
}

TEST_F(AccountReplies, APurchaseIsCreditedAnywhereAndShownWhereThingsAreSold) {
    user.first_purchase = true;
    // No scene has been entered yet, so nothing is noted, but the balances below must change all
    // the same.
    EXPECT_EQ(receive(9011, purchase("", 7)), Calls{});
    EXPECT_EQ(std::tie(user.asset, user.cash, user.coin, user.month_cash), std::tuple(1, 2, 3, 5500));
    // The card arrives with date 5 and is stored with 6, one more than was sent.
    EXPECT_EQ(dispatcher.ItemList, (std::vector<ItemData>{{kItemCardBack, 8, 6}}));
    // A first_purchase of 7 leaves the flag true; the default of 1 used in the loop below turns it
    // off.
    EXPECT_TRUE(user.first_purchase);

    for (const SceneId scene : {SceneId::Lobby, SceneId::Shop}) {
        enter(scene);
        EXPECT_EQ(receive(9011, purchase("")), Calls{"SuccessPurchase"});
    }
    EXPECT_FALSE(user.first_purchase);
}

// The higher grade wins in whichever order the two are listed. A user who is already rvip keeps
// that grade when the reply lists vip alone, but an empty list takes it back to normal.
TEST_F(AccountReplies, APurchaseSetsTheGradeAndEachMembershipsDays) {
    const struct {
        const char* gradeBefore;
        std::string memberships;
        const char* grade;
        int vipDays;
        int rvipDays;
    } cases[] = {
        {"normal", kVip, "vip", 15, kNoMembership},
        {"normal", fmt::format("{},{}", kRvip, kVip), "rvip", 15, 30},
        {"normal", fmt::format("{},{}", kVip, kRvip), "rvip", 15, 30},
        {"rvip", kVip, "rvip", 15, kNoMembership},
        {"rvip", "", "normal", kNoMembership, kNoMembership},
    };
    // Only the grade is reset between rows. The fourth row therefore also proves that the 30 rvip
    // days left by the third are cleared.
    for (const auto& each : cases) {
        user.user_grade = each.gradeBefore;
        receive(9011, purchase(each.memberships));
        EXPECT_EQ(std::tie(user.user_grade, user.vip_remain_day, user.rvip_remain_day),
                  std::tie(each.grade, each.vipDays, each.rvipDays))
            << each.memberships;
    }
}

TEST_F(AccountReplies, ANewMembershipSchedulesItsReminder) {
    receive(9011, purchase(kVip));
    EXPECT_NE(preferences().getInt("vip_0day"), 0);
}

// The second membership lacks its date and new fields. The grade and days from the first reply
// must survive it, along with the items.
TEST_F(AccountReplies, AnUnreadableListDoesNotLoseTheOwnedItems) {
    receive(9011, purchase(kVip));
    receive(9011, purchase(R"({"vip":"rvip"})"));
    EXPECT_EQ(dispatcher.ItemList.size(), 2u);
    EXPECT_EQ(std::tie(user.user_grade, user.vip_remain_day), std::tuple("vip", 15));
}

TEST_F(AccountReplies, TheSettingsOpenWithTheLimitsAndFollowTheirChanges) {
    receive(10001, R"("limit_money":1,"limit_time":2,"limit_money_res":3,"limit_time_res":4)");
    // The settings screen is live from here without a call to enter, so the next reply can be
    // noted by it.
    EXPECT_EQ(nextScene(), SceneId::Settings);
    EXPECT_EQ(user.daylostmoney, 1);

    EXPECT_EQ(receive(9111, R"("limit_money":5,"limit_time":6,"limit_money_res":7,"limit_time_res":8)"),
              Calls{"Success_DayLostMoney"});
    // All four limits were 1 to 4 before, so a field that 9111 failed to overwrite would show its
    // old value.
    EXPECT_EQ(std::tie(user.daylostmoney, user.daylostmoney_time, user.daylostmoney_reservation,
                       user.daylostmoney_time_reservation),
              std::tuple(5, 6, 7, 8));
    EXPECT_EQ(receive(9066, R"("max_purchase":30000)"), Calls{"SuccessMaxPurchase"});
    receive(9061, R"("voice":"man3")");
    receive(9081, R"("review":1)");
    EXPECT_EQ(std::tie(user.max_purchase, user.voice, user.review), std::tuple(30'000, "man3", 1));
}

}  // namespace
}  // namespace darov
