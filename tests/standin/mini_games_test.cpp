#include "standin/visitor.h"

namespace darov::standin {
namespace {

using StandInMiniGames = Visitor;

TEST_F(StandInMiniGames, RouletteTakesATicketBeforeStarChips) {
    enter().starChips = 199;
    standIn->luck().rouletteSlice = 6;
    // The ticket pays for this spin, so all 199 star chips remain.
    EXPECT_EQ(ask(6010), Json::parse(R"({"code":6011,"result":6,"coin":199,"roulette_coin":0})"));
    EXPECT_EQ(mailed(Reward::Money), 1'000'000'000);
    // The wheel turns and stops before the next spin.
    pass(5);
    account().rouletteEvent = true;
    standIn->luck().rouletteSlice = 7;
    // With no ticket left the spin costs 100 chips. The 99 that remain are one too few for a
    // third.
    EXPECT_EQ(ask(6010)["coin"], 99);
    EXPECT_EQ(mailed(Reward::Money), 200'000);
    pass(5);
    EXPECT_EQ(codeFor(6010), 6012);
}

TEST_F(StandInMiniGames, CardOpenPaysTheBoard) {
    enter();
    for (const auto& [first, second, prize] : {std::tuple{8, 3, 10'000'000},
                                               {1, 3, 7'000'000},
                                               {10, 110, 4'500'000},
                                               {1, 101, 3'000'000},
                                               {104, 6, 2'000'000},
                                               {2, 107, 1'000'000},
                                               {3, 7, 500'000}}) {
        // A round costs 30, so 59 pays for one and leaves 29, one short, which is why the last 200
        // is refused.
        account().starChips = 59;
        standIn->luck().openedCards = {first, second};
        EXPECT_EQ(ask(200)["reward_asset"], prize);
        EXPECT_EQ(codeFor(210), 211);
        EXPECT_EQ(mailed(Reward::Money), prize);
        EXPECT_EQ(codeFor(200), 203);
    }
}

TEST_F(StandInMiniGames, CardOpenReGamesAreFreeAndDouble) {
    // Exactly one round's price: the two re-games can be played only because they cost nothing.
    enter().starChips = 30;
    for (int round = 0; round < 2; ++round) {
        standIn->luck().openedCards = {4, round == 0 ? 9 : 109};
        EXPECT_EQ(ask(200)["recount"], round);
        EXPECT_EQ(codeFor(210), 212);
    }
    standIn->luck().openedCards = {2, 3};
    EXPECT_EQ(ask(200)["recount"], 2);
    EXPECT_EQ(mailed(Reward::Money), 2'000'000);
    EXPECT_EQ(codeFor(210), 211);
    EXPECT_EQ(codeFor(200), 203);
}

TEST_F(StandInMiniGames, JewelsAreUpgradedBrokenMinedAndExchanged) {
    enter().starChips = 15 + 100 + 50;
    const auto upgrade = [&](const char* method, bool works) {
        standIn->luck().jewelUpgrades = works;
        return ask(320, {{"method", method}});
    };
    EXPECT_EQ(upgrade("2", true)["now_jewel"], 2);
    // This failure leaves the jewel whole: no mining time is set, and the next try is refused for
    // its price. Method 1 breaks it when it fails and starts 1,800 seconds of mining.
    EXPECT_EQ(upgrade("3", false), Json::parse(R"({"code":322,"coin":50,"remain_time":0})"));
    EXPECT_EQ(upgrade("2", true)["code"], 323);
    EXPECT_EQ(upgrade("1", false), Json::parse(R"({"code":322,"coin":0,"remain_time":1800})"));
    pass(1799);
    EXPECT_EQ(codeFor(310), 324);
    pass(1);
    EXPECT_EQ(ask(300)["now_jewel"], 1);

    account().jewel = 5;
    account().starChips = 9999;
    EXPECT_EQ(upgrade("1", true)["coin"], 8999);
    EXPECT_EQ(hear()["code"], 333);
    // The jewel is at the top grade now, so luck no longer matters. It can still be exchanged,
    // which pays by mail and starts the mining again.
    EXPECT_EQ(upgrade("1", true)["code"], 324);
    EXPECT_EQ(ask(310)["remain_time"], 1800);
    EXPECT_EQ(mailed(Reward::Money), 10'000'000'000);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(310, 320));
}

TEST_F(StandInMiniGames, GwangSelectPaysDoubleOnceWhenTheRoundEnds) {
    enter().starChips = 300;
    standIn->luck().gwangResult = 2;
    Json open = ask(6030);
    EXPECT_EQ(open["now"], 4);
    EXPECT_EQ(open["remain_time"], 7200);
    // More than the player has: no answer.
    tell(6020, {{"point", "2"}, {"star_chip", "500"}});
    EXPECT_EQ(ask(6020, {{"point", "2"}, {"star_chip", "250"}})["coin"], 50);
    EXPECT_EQ(codeFor(6020, {{"point", "1"}, {"star_chip", "5"}}), 6023);
    pass(7199);
    // One second before the end nothing is paid yet. After it the stake of 250 comes back doubled,
    // as 500.
    EXPECT_EQ(mailed(Reward::StarChips), 0);
    pass(1);
    standIn->luck().gwangResult = 2;
    Json next = ask(6030);
    EXPECT_EQ(next["my_select"], 2);
    EXPECT_EQ(next["game_reult"][3], Json::parse(R"({"num":4,"result":2})"));
    // The choice made in the ended round is reported once, then cleared.
    EXPECT_EQ(ask(6030)["my_select"], 0);
    EXPECT_EQ(mailed(Reward::StarChips), 500);

    EXPECT_EQ(codeFor(6020, {{"point", "1"}, {"star_chip", "5"}}), 6021);
    // Rounds last six hours, so this is 30 seconds before the end, too late for a bet: the chips
    // stay at 50 - 5 = 45.
    pass(6 * kHour - 30);
    EXPECT_EQ(mailed(Reward::StarChips), 0);
    tell(6020, {{"point", "1"}, {"star_chip", "5"}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(6020, 6020, 6020));
    EXPECT_EQ(account().starChips, 45);
}

}  // namespace
}  // namespace darov::standin
