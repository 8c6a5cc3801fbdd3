/*
 * Feeds login replies and refusals to the dispatcher and checks what the screen is told, what
 * lands in the shared `user` and `darov` objects, and which scene follows. The fixture starts in
 * Loading, because several of these codes behave differently there than in other scenes. `receive`
 * returns the screen calls at once, whereas a scene change shows only after `nextScene` has
 * stepped the engine. Tests that depend on the connection join a ScriptedPeer first and then look
 * at the codes it got or at the state of Network.
 */
#include "core/net/network.h"
#include "core/replies/replies_fixture.h"
#include "core/state/preference_keys.h"
#include "support/scripted_peer.h"

namespace darov {
namespace {

// Ends in a comma and lacks the three item lists, so it is no complete login until a test appends
// them. The asset is 2^53 + 1, which a double cannot hold; a detour through floating point would
// show as a different last digit.
const std::string kAccount = R"(
    "nickname":"다로브","asset":"9007199254740993","balance":2,"cash":3,"review":1,"attend":4,"coin":5,
    "roulette_coin":6,"profile":100,"card_back":8,"comeback":"True","first_purchase":0,"two_win":11,"two_lose":12,
    "three_win":13,"three_lose":14,"voice":"woman2","recharge":15,"b_normal":16,"b_vip":17,"b_rvip":18,
    "month_cash":19,"max_purchase":20,"c1":1,"c1m":10,"c2":2,"c2m":20,"c3":3,"c3m":30,"c4":4,"c4m":40,"c5":5,"c5m":50,
    "c6":6,"c6m":0,)";
const std::string kLogin = kAccount + R"("card_list":[],"profile_list":[],"vip_list":[])";

class LoginReplies : public RepliesTest {
protected:
    LoginReplies() { enter(SceneId::Loading); }

    // ASSERT_TRUE returns only from this helper, so after a failed connection the calling test
    // still runs on.
    void connect(ScriptedPeer& server) {
        Network& network = Network::Instance();
        network.run(network.connect(ScriptedPeer::kIp, server.port()));
        engine.step(0);
        ASSERT_TRUE(network.isConnected());
    }
};

TEST_F(LoginReplies, ALoginFillsTheAccount) {
    // The reply carries no id. What ends up in `kLastAccount` is the id set here, so it has to be
    // in place before the login arrives.
    user.id = "player";
    EXPECT_EQ(receive(1011, kLogin + R"(,"slot_time":1800000000000,"notice":"안녕")"),
              (Calls{"stopWaiting", "LoginSuccess"}));
    EXPECT_EQ(nextScene(), SceneId::Loading);

    EXPECT_EQ(std::tie(user.nickname, user.avatar, user.card_back, user.voice), std::tuple("다로브", 100, 8, "woman2"));
    EXPECT_EQ(std::tie(user.asset, user.balance, user.cash, user.coin, user.roulette_coin, user.recharge),
              std::tuple(9'007'199'254'740'993, 2, 3, 5, 6, 15));
    EXPECT_EQ(std::tie(user.twoCard_win_count, user.twoCard_lose_count, user.threeCard_win_count,
                       user.threeCard_lose_count, user.month_cash, user.max_purchase),
              std::tuple(11, 12, 13, 14, 19, 20));
    // `first_purchase` is sent as 0 and has to come out true, while `comeback` is the text "True"
    // and not a JSON boolean.
    EXPECT_TRUE(user.isComeBack && user.first_purchase && user.reservation_attendPopUp);
    // The limits count from 1 in the reply and from 0 in the array: `c1m` 10 is the maximum at
    // index 0, and `c6` 6 is the minimum at index 5.
    EXPECT_EQ(user.channelLimits[0].maximum, 10);
    EXPECT_EQ(user.channelLimits[5].minimum, 6);
    EXPECT_EQ(user.SpinUpdateTime.epochMilliseconds(), 1'800'000'000'000);
    EXPECT_EQ(darov.Notice, "안녕");
    EXPECT_EQ(prefs::kLastAccount.get(), "player");
}

TEST_F(LoginReplies, ALoginAnywhereElseLeadsToTheLobby) {
    enter(SceneId::Table);
    darov.Notice = "kept";
    // Sent without `slot_time` and `notice`, which are optional: the old notice stays and the spin
    // time lies in the past.
    receive(1011, kLogin);
    EXPECT_EQ(nextScene(), SceneId::Lobby);
    EXPECT_EQ(darov.Notice, "kept");
    EXPECT_LT(user.SpinUpdateTime, now());
}

TEST_F(LoginReplies, OwnedItemsAreSortedByKindAndNumber) {
    receive(1011, kAccount + R"(
        "card_list":[{"card":20,"date":-18},{"card":8,"date":6},{"card":9,"date":2147483647}],
        "profile_list":[{"profile":19,"date":0}],
        "vip_list":[{"vip":"rvip","date":30,"new":true},{"vip":"vip","date":5,"new":false}])");
    // Card backs come first, then avatars, then memberships, ordered by number within a kind, so
    // 20, 8, 9 turns into 8, 9, 20. The `date` of a card back or avatar is stored one higher, 6 as
    // 7 and 0 as 1, but 2147483647 stays as it is because adding one would overflow. The negative
    // date becomes `kUnlimitedCardBack`, and membership days are taken unchanged.
    EXPECT_EQ(dispatcher.ItemList, (std::vector<ItemData>{{kItemCardBack, 8, 7},
                                                          {kItemCardBack, 9, 2147483647},
                                                          {kItemCardBack, 20, kUnlimitedCardBack},
                                                          {kItemAvatar, 19, 1},
                                                          {kItemMembership, kVipItem, 5},
                                                          {kItemMembership, kRvipItem, 30, true}}));
    EXPECT_EQ(std::tie(user.user_grade, user.rvip_remain_day, user.vip_count), std::tuple("rvip", 30, 2));

    // A login replaces the items instead of adding to them, and without a membership the grade
    // drops back to "normal".
    receive(1011, kLogin);
    EXPECT_TRUE(dispatcher.ItemList.empty());
    EXPECT_EQ(user.user_grade, "normal");
}

TEST_F(LoginReplies, ALoginThatCannotBeReadLeavesTheWatchdogRunning) {
    // `profile_list` and `vip_list` are absent. Not even `stopWaiting` is called, so the handler
    // must have read the lists before it tells the screen anything.
    EXPECT_EQ(receive(1011, kAccount + R"("card_list":[])"), Calls{});
}

TEST_F(LoginReplies, EveryBanEndsInAPopUp) {
    // A filled `last_date` decides before `message` does: "1" gives 5 and a date gives 6. With an
    // empty date, message 8 gives 7 and message 9 gives 9. `block_login` may be a number or text,
    // but if it is empty, not numeric or absent, the plain pop-up 10 still appears.
    const std::pair<const char*, const char*> bans[] = {
        {R"("last_date":"1","message":3,"days":"","block_login":"60")", "ShowWarningPopUp 5"},
        {R"("last_date":"2025-02-01","message":3,"days":"7","block_login":"60")", "showShowWarningPopUp_Time 6"},
        {R"("last_date":"","message":8,"days":"","block_login":60)", "showShowWarningPopUp_Time 7"},
        {R"("last_date":"","message":9,"days":"","block_login":"60")", "showShowWarningPopUp_Time 9"},
        {R"("last_date":"","message":3,"days":"","block_login":"")", "ShowWarningPopUp 10"},
        {R"("last_date":"","message":3,"days":"","block_login":"long")", "ShowWarningPopUp 10"},
        {"", "ShowWarningPopUp 10"},
    };
    for (const int code : {1006, 1015})
        for (const auto& [members, popUp] : bans)
            EXPECT_EQ(receive(code, members), (Calls{"stopWaiting", popUp})) << code << members;
}

TEST_F(LoginReplies, AForcedUpdateNamesAPageOfThisBuildsStore) {
    EXPECT_EQ(receive(1008, R"("update_url":"next")"), (Calls{"stopWaiting", "ShowWarningPopUp 3"}));
    EXPECT_EQ(darov.market_url, Deployment{}.googleMarketPrefix + "next");
    darov.IsGoogle = false;
    receive(1008, R"("update_url":"next")");
    EXPECT_EQ(darov.market_url, Deployment{}.oneStoreMarketPrefix + "next");
}

TEST_F(LoginReplies, OnlyTheSecondKindOfAdultCheckLogsOut) {
    ScriptedPeer server;
    connect(server);
    receive(1007);
    EXPECT_EQ(receive(1016), (Calls{"stopWaiting", "showAdultPopUp"}));
    engine.step(0);
    // The list holds a single 1020 although both codes were received, so 1007 sent nothing to the
    // server.
    EXPECT_EQ(server.codes(), std::vector{1020});
}

TEST_F(LoginReplies, MaintenanceIsShownWhileLoadingAndElsewhereEndsTheConnection) {
    ScriptedPeer server;
    connect(server);
    EXPECT_EQ(receive(1111, R"("time_text":"10시까지")"), (Calls{"stopWaiting", "Reveice_1111 10시까지"}));

    enter(SceneId::Lobby);
    EXPECT_TRUE(Network::Instance().isConnected());
    // Outside Loading the reply needs no `time_text`. The check before it shows that neither the
    // first 1111 nor the scene change had closed the connection.
    receive(1111);
    EXPECT_FALSE(Network::Instance().isConnected());
    EXPECT_EQ(nextScene(), SceneId::Splash);
}

}  // namespace
}  // namespace darov
