/*
 * Checks the replies of the card, roulette, jewel and ladder-like rounds against the screen calls
 * and the values left in `user` and `darov`. The same code can mean different things by scene: 301
 * and 6031 are sent both in the hub and in the game's own scene. State carries over from one reply
 * to the next within a test, so the order of the steps is part of what is checked.
 */
#include "core/replies/replies_fixture.h"
#include "core/state/preference_keys.h"

namespace darov {
namespace {

using MiniGameReplies = RepliesTest;

TEST_F(MiniGameReplies, ACardOpenRoundStartsOnlyWithRealCards) {
    enter(SceneId::CardOpen);
    EXPECT_EQ(receive(201, R"("card_1":3,"card_2":108,"recount":1,"reward_asset":5000000000,"coin":90)"),
              Calls{"GameStart 3 108 1 5000000000"});
    // 55 is no card, so the round fails instead of starting, yet the coins sent with it are still
    // stored.
    EXPECT_EQ(receive(201, R"("card_1":3,"card_2":55,"recount":0,"reward_asset":0,"coin":80)"),
              Calls{"DDangMiniGameFail"});
    EXPECT_EQ(user.coin, 80);
}

TEST_F(MiniGameReplies, TheRouletteGetsASliceOrNone) {
    enter(SceneId::Roulette);
    // 0 and 7 are kept, while 8, just past the end, and -5 become -1. The wheel is started in all
    // four cases, so the screen has to cope with -1.
    for (const auto& [sent, stored] : {std::pair{0, 0}, {7, 7}, {8, -1}, {-5, -1}}) {
        EXPECT_EQ(receive(6011, fmt::format(R"("result":{},"coin":1,"roulette_coin":2)", sent)),
                  Calls{"StartRoulette"});
        EXPECT_EQ(darov.roulette_result, stored);
    }
    EXPECT_EQ(std::tie(user.coin, user.roulette_coin), std::tuple(1, 2));
}

TEST_F(MiniGameReplies, TheJewelAndItsMiningClockFollowEachAnswer) {
    enter(SceneId::MiniGameHub);
    EXPECT_EQ(receive(301, R"("now_jewel":0,"remain_time":5)"), Calls{"SuccessGoJewelCatching"});

    enter(SceneId::JewelMining);
    const struct {
        int code;
        const char* members;
        const char* call;
        int jewel;
        // Rows build on each other. A 322 with "0" left keeps jewel 2 from the row before, but
        // with 600 left it resets the jewel to 0. 301 adds two seconds to a running clock, 1800
        // becoming 1802, and none to a finished one; 322 and 311 add nothing.
        double secondsLeft;
    } steps[] = {
        {301, R"("now_jewel":0,"remain_time":1800)", "ShowMyJewel", 0, 1802},
        {301, R"("now_jewel":1,"remain_time":"0")", "ShowMyJewel", 1, 0},
        {321, R"("now_jewel":2,"coin":90)", "SuccessJewelLevelUp", 2, 0},
        {322, R"("coin":80,"remain_time":"0")", "FailJewelLevelUp true", 2, 0},
        {322, R"("coin":70,"remain_time":600)", "FailJewelLevelUp false", 0, 600},
        {301, R"("now_jewel":1,"remain_time":0)", "ShowMyJewel", 1, 0},
        {311, R"("remain_time":1800)", "SuccessJewelChange", 0, 1800},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.members);
        EXPECT_EQ(receive(step.code, step.members), Calls{step.call});
        EXPECT_EQ(user.Current_Jewel, step.jewel);
        EXPECT_EQ(secondsUntil(user.JewelRemainTime), step.secondsLeft);
    }
    EXPECT_EQ(user.coin, 70);
    // Written by the last row, 1800 seconds ahead of the test's time. A literal can be expected
    // here only because that time is fixed.
    EXPECT_EQ(prefs::kNextJewelTime.get(), "20250115123000");
}

TEST_F(MiniGameReplies, AGwangSelectRoundOpensItsSceneOrStartsInIt) {
    const std::string round = R"("game_reult":[{"num":2,"result":1},{"num":1,"result":2}],"my_num":3,"my_select":1,
        "my_result":2,"my_starchip":50,"result":1,"this_my_select":0,"this_my_starchip":0,"remain_time":120)";
    enter(SceneId::MiniGameHub);
    receive(6031, round + R"(,"now":4)");
    EXPECT_EQ(nextScene(), SceneId::GwangSelect);

    EXPECT_EQ(receive(6031, round), Calls{"NewGameStart"});
    EXPECT_FALSE(engine.sceneChangePending());
    // The row with `num` 1 was sent second but comes first in the list.
    EXPECT_EQ(dispatcher.sadaridataList.at(0).game_result, 2);
    // Names do not match across the two sides: `my_result` 2 is stored in `sadari_result`, while
    // `sadari_my_result` holds 1.
    EXPECT_EQ(std::tie(user.sadari_thisGameNum, user.sadari_my_num, user.sadari_my_result, user.sadari_result,
                       user.sadari_my_starchip, user.thisGameResult),
              std::tuple(4, 3, 1, 2, 50, 1));
    // One second is added to the 120 that were sent.
    EXPECT_EQ(secondsUntil(user.sadari_endtime), 121);

    EXPECT_EQ(receive(6021, R"("coin":10,"this_my_select":2,"this_my_starchip":100)"), Calls{"successBetting"});
    EXPECT_EQ(std::tie(user.coin, user.this_game_my_result, user.this_game_my_starchip), std::tuple(10, 2, 100));
}

}  // namespace
}  // namespace darov
