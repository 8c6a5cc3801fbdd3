/*
 * Buys wares through request 9010 and checks the reply codes, the balances and what the account
 * then holds. The tests set wallets directly on the account that enter() returns, move time on
 * with pass(), and log in again where the effect shows in the login reply. Steps within a test
 * depend on their order, since later sums and dates build on earlier purchases.
 */
#include "standin/visitor.h"

namespace darov::standin {
namespace {

class StandInShop : public Visitor {
protected:
    Json buy(const std::string& product, int item, bool event = false) {
        return ask(9010, {{"pid", product}, {"item", std::to_string(item)}, {"event", event ? "True" : "False"}});
    }
};

TEST_F(StandInShop, WaresCostExactlyTheirPrice) {
    Account& player = enter();
    for (const auto& [product, item, price] : {std::tuple{"n_card_10", 1, 10},
                                               {"n_card_2000", 1, 2000},
                                               {"profile_300", 2, 300},
                                               {"vip", 3, 200},
                                               {"rvip", 3, 500},
                                               {"e_card_5", 7, 600}}) {
        // Item 2 is paid in star chips and answered with "coin", the other items in diamonds and
        // answered with "cash". One unit short must give 9012 and leave the account equal to its
        // copy; the exact price must leave 0.
        std::int64_t& wallet = item == 2 ? player.starChips : player.diamonds;
        wallet = price - 1;
        const Account before = player;
        EXPECT_EQ(buy(product, item)["code"], 9012) << product;
        EXPECT_TRUE(player == before);
        wallet = price;
        EXPECT_EQ(buy(product, item)[item == 2 ? "coin" : "cash"], 0) << product;
    }
    // Refills the wallet, so that the 9012 below cannot come from a lack of diamonds.
    player.diamonds = 600;
    EXPECT_EQ(buy("e_card_5", 7)["code"], 9012) << "sold out";
    time = DateTime::fromEpochMilliseconds(ask(2000)["limit"][4]["t"]);
    EXPECT_EQ(buy("e_card_5", 7)["code"], 9011);
}

TEST_F(StandInShop, OnlyOwnedItemsAreWornAndOnlyWhileTheyLast) {
    Account& player = enter();
    const auto dress = [&] {
        tell(4040, {{"card_back", "8"}});
        tell(4030, {{"profile", "18"}});
        Json login = logIn();
        return std::pair<int, int>(login["card_back"], login["profile"]);
    };
    EXPECT_EQ(dress(), std::pair(0, 1));
    // The date is one less than the days bought, and a second purchase adds to the first: a date
    // of 29 gives days = 30, then 2 * 30 - 1 = 59.
    const int days = buy("n_card_10", 1)["card_list"][0]["date"].get<int>() + 1;
    EXPECT_EQ(buy("n_card_10", 1)["card_list"][0]["date"], 2 * days - 1);
    buy("profile_100", 2);
    EXPECT_EQ(dress(), std::pair(8, 18));
    pass(2 * days * kDay);
    EXPECT_EQ(dress(), std::pair(0, 1));
    EXPECT_TRUE(player.cardBacks.empty());
    // The first and last dress() breach twice each; the middle one, with both items owned, adds
    // nothing.
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(4040, 4030, 4040, 4030));
}

TEST_F(StandInShop, DiamondPacksDoubleOnceAndStopAtTheMonthsLimit) {
    options.oneStoreProductIds = {"", "0900001"};
    restart();
    Account& player = enter();
    player.diamonds = 0;
    player.purchaseLimit = 55'000;
    EXPECT_EQ(buy("com.zarvek.darov_38_e", 0)["cash"], 380);
    EXPECT_EQ(ask(2000)["chance"], 0);
    EXPECT_EQ(buy("com.zarvek.darov_dia55", 5)["cash"], 380 + 110);
    EXPECT_EQ(buy("0900001", 4)["cash"], 380 + 110 + 115);
    player.shopSale = true;
    EXPECT_EQ(buy("com.zarvek.darov_dia55", 0)["cash"], 380 + 110 + 115 + 110);
    EXPECT_EQ(buy("com.zarvek.darov_dia55", 0)["code"], 9012);
    pass(27 * kDay);
    // Equals this one purchase, so those made before the 27 days passed no longer count.
    EXPECT_EQ(buy("com.zarvek.darov_dia55", 0)["month_cash"], 5'500);
}

TEST_F(StandInShop, PassesPayRenewLateAndRunOut) {
    Account& player = enter();
    player.diamonds = 1000;
    player.money = 0;
    EXPECT_EQ(buy("vip", 3, true)["code"], 9012) << "no sale is on";
    EXPECT_EQ(buy("vip", 3)["asset"], 10'000'000'000);
    pass(19 * kDay);
    EXPECT_EQ(buy("vip", 3)["code"], 9013);
    pass(kDay);
    EXPECT_EQ(buy("vip", 3)["vip_list"], Json::parse(R"([{"vip":"vip","date":40,"new":true}])"));

    player.shopSale = true;
    // Two vip passes at 200 left 600 of the 1000 diamonds, so the sale price here is 400 instead
    // of 500.
    EXPECT_EQ(buy("rvip", 3, true)["cash"], 200);
    EXPECT_EQ(buy("rvip", 3)["code"], 9014);
    EXPECT_EQ(buy("vip", 3)["code"], 9015);
    logIn();
    EXPECT_EQ(mailed(Reward::Money) / 1'000'000'000, 9);
    // Shorter than the 40 days the vip pass had left, so an empty list also shows that it did not
    // outlive the rvip pass.
    pass(31 * kDay);
    EXPECT_EQ(logIn()["vip_list"], Json::array());
}

TEST_F(StandInShop, RewardedOffersArriveByMail) {
    enter();
    EXPECT_EQ(codeFor(100, {{"asset", "30000"}}), 101);
    EXPECT_EQ(codeFor(100, {{"asset", "-30000"}}), 102);
    EXPECT_EQ(mailed(Reward::Money), 30'000);
}

}  // namespace
}  // namespace darov::standin
