/*
 * Follows a timed shop offer from its lobby badge through the pop-up to payment, cancellation,
 * expiry or refusal by the monthly cap. openOffer puts the offer on the account before entering
 * the lobby and then opens the pop-up; buy presses its button, and the payment is confirmed or
 * cancelled in a separate step. Request 9010 shows which product was bought.
 */
#include "support/game_test.h"

namespace darov {
namespace {

class TimedOfferTest : public GameTest {
protected:
    void openOffer(int type, double seconds) {
        account().chance = type;
        account().chanceEnd = now().plusSeconds(seconds);
        enterLobby();
        drive().tap("ShowShopChancePopUp");
        drive().wait(0.3);
    }

    void buy() {
        drive().tap("OkayShopChancePopUp");
        drive().wait(0.5);
    }
};

TEST_F(TimedOfferTest, ItOutlastsACancelledPaymentAndEndsWithAPaidOne) {
    // 3570 seconds is 59 minutes and 30 seconds. The prefix match leaves the seconds open, as they
    // run on while the pop-up opens.
    openOffer(3, 3570);
    EXPECT_THAT(textOf("offerTimeLeft"), testing::StartsWith("00시간 59분 "));
    EXPECT_TRUE(drive().showsText("다이아 429개"));
    EXPECT_FALSE(drive().showsText("보너스")) << "nothing says what part of the diamonds is a bonus";
    buy();
    drive().tap("CancelPayment");
    drive().wait(0.5);
    // The back key still asks whether to quit, and takes the question back.
    for (const bool asking : {true, false}) {
        drive().back();
        drive().wait(0.7);
        EXPECT_EQ(drive().canTap("ShowShopChancePopUp"), !asking);
    }

    drive().tap("ShowShopChancePopUp");
    drive().wait(0.3);
    buy();
    drive().tap("ConfirmPayment");
    EXPECT_EQ(untilRequest(9010).text("pid"), "com.zarvek.darov_supergrasp_e");
    drive().untilText("구매가 완료 되었습니다.");
    EXPECT_EQ(textOf("walletCash"), "729개");
    EXPECT_FALSE(drive().isVisible("ShowShopChancePopUp"));
}

TEST_F(TimedOfferTest, TheOtherTwoStoresSellItToo) {
    for (const bool apple : {true, false}) {
        options.host.platform = apple ? Platform::IPhone : Platform::Android;
        options.deployment.googleStore = apple;
        // The platform and store are set before this launch, and the new session needs its player
        // set up again before the offer is placed on the account.
        launch();
        server().makeReturningPlayer();
        openOffer(1, 3600);
        buy();
        drive().tap("ConfirmPayment");
        EXPECT_EQ(untilRequest(9010).text("item"), apple ? "5" : "4");
        drive().untilText("구매가 완료 되었습니다.");
    }
}

TEST_F(TimedOfferTest, RunningOutUnderTheOpenPopUpLeavesNothingToBuy) {
    openOffer(1, 5);
    drive().until([&] { return !drive().isVisible("ShowShopChancePopUp"); }, "the badge to go", 6);
    EXPECT_FALSE(drive().showsText("00시간"));
    // The pop-up's button is pressed after the time has run out, and no payment may open from it.
    buy();
    EXPECT_FALSE(drive().isVisible("ConfirmPayment"));
    drive().tap("GoShopScene");
    untilScene(SceneId::Shop);
    EXPECT_FALSE(drive().isVisible("PurchaseSpecial"));
}

TEST_F(TimedOfferTest, TheMonthlyCapStopsItBeforeTheStoreTakesMoney) {
    // Has to be in place before openOffer enters the lobby with this account.
    account().purchaseLimit = 30'000;
    openOffer(2, 3600);
    buy();
    EXPECT_TRUE(drive().showsText("설정한도 초과"));
    EXPECT_FALSE(drive().isVisible("ConfirmPayment"));
}

TEST_F(TimedOfferTest, TheBackKeyClosesItAndFreesTheLobby) {
    // This is 1 day, 1 hour and 30 seconds, and the clock shows 01 : 00 without the day. The spare
    // 30 seconds keep the minutes at 00 while the pop-up opens.
    openOffer(1, 25 * 3600 + 30);
    EXPECT_THAT(textOf("offerClock"), testing::StartsWith("01 : 00 : "));
    drive().back();
    drive().wait(0.3);
    drive().tap("GoShopScene");
    untilScene(SceneId::Shop);
}

}  // namespace
}  // namespace darov
