#include <set>

#include <fmt/core.h>

#include "core/replies/parse_code.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "platform/device/local/local_devices.h"
#include "platform/draw/catalogue.h"
#include "support/game_test.h"

namespace darov {
namespace {

class ShopTest : public GameTest {
protected:
    /// For a player who has bought before, so that nothing greets them and nothing is doubled.
    void enterShop() {
        account().hasPurchased = true;
        enter(SceneId::Shop);
    }

    // The pause lets pop-ups open or close before the next step. Where a step waits for something
    // itself, the tests use the drive's bare tap.
    void tap(std::string_view name) {
        drive().tap(name);
        drive().wait(0.3);
    }

    /// Closes the message, which must show `text`.
    void acknowledge(std::string_view text) {
        drive().untilText(text);
        drive().wait(0.3);
        tap("CloseOneButtonPopUp");
    }

    void scrollOn() {
        drive().drag({900, 400}, {388, 400}, 0.3);
        drive().wait(1);
    }

    /// Confirms and pays, and gives what went to the server.
    standin::Request pay() {
        tap("ClickOkay_Btn");
        drive().tap("ConfirmPayment");
        return completed();
    }

    // Shared by paid packs and by wares bought with diamonds or star chips. The counters are
    // compared with the server after the message is closed, so a wrong or missing credit fails in
    // whichever test made the purchase.
    standin::Request completed() {
        const standin::Request request = untilRequest(9010);
        acknowledge("구매가 완료 되었습니다.");
        EXPECT_EQ(textOf("walletGold"), convertHangul(account().money));
        EXPECT_EQ(textOf("walletCash"), convertCount(account().diamonds));
        EXPECT_EQ(textOf("walletStarChip"), convertCount(account().starChips));
        return request;
    }

    /// Opens the shop on these offers in place of the stand-in's.
    void enterShopWith(std::vector<ShopLimitData> offers) {
        account().hasPurchased = true;
        enterLobby();
        // Belongs exactly here: the lobby has been reached, so signing in no longer replaces the
        // list, and the shop has not yet decided whether to show the tab.
        ParseCode::Instance().ShopLimitList = std::move(offers);
        drive().tap("GoShopScene");
        untilScene(SceneId::Shop);
        drive().wait(0.3);
    }
};

TEST_F(ShopTest, EveryPackCreditsWhatItsPromptNames) {
    enterShop();
    // The number in a button's name is no promise: Dia_716 sells 616 diamonds. Prompt and credit
    // must agree with the column, not with the name.
    const struct {
        const char* button;
        int diamonds;
        const char* price;
    } packs[]{{"Dia_55", 55, "5,500"},
              {"Dia_115", 115, "11,000"},
              {"Dia_238", 238, "22,000"},
              {"Dia_716", 616, "55,000"},
              {"Dia_1158", 1158, "99,000"}};
    for (const auto& [button, diamonds, price] : packs) {
        const std::int64_t before = account().diamonds;
        tap(button);
        EXPECT_EQ(textOf("message"), fmt::format("다이아 {}개를\n{}원으로 구매하시겠습니까?", diamonds, price));
        EXPECT_EQ(pay().text("item"), "0");
        EXPECT_EQ(account().diamonds - before, diamonds);
    }
}

TEST_F(ShopTest, TheOtherTwoStoresSellPacksToo) {
    // The store follows from the platform and the deployment, and the request names it by number:
    // 0 in the test above, 5 here and 4 for Android without the Google store.
    options.host.platform = Platform::IPhone;
    enterShop();
    tap("Dia_55");
    EXPECT_EQ(pay().text("item"), "5");

    options.host.platform = Platform::Android;
    options.deployment.googleStore = false;
    // Changed options need a new start.
    launch();
    enterShop();
    tap("Dia_55");
    EXPECT_EQ(pay().text("item"), "4");
}

TEST_F(ShopTest, ACancelledOrFailedPaymentChangesNothing) {
    enterShop();
    // One payment waits for the player, who cancels it; the other fails without being asked. Both
    // must leave the ware ready to be tapped again.
    for (const auto payment : {LocalCheckout::Payment::AskPlayer, LocalCheckout::Payment::Fail}) {
        host().devices().local().checkout.payment = payment;
        for (const char* ware : {"Dia_55", "PurchaseSpecial"}) {
            SCOPED_TRACE(ware);
            tap(ware);
            tap("ClickOkay_Btn");
            if (payment == LocalCheckout::Payment::AskPlayer) tap("CancelPayment");
            EXPECT_TRUE(drive().canTap(ware));
            // Nothing tells how the chance's payment ended: the back key stays in the shop, the back button does not.
            const bool chance = std::string_view(ware) == "PurchaseSpecial";
            drive().back();
            drive().wait(0.5);
            // Compares two truths: the shop is still open exactly when the ware was the chance.
            // Its round then needs the back button to reach the lobby, from which the next round
            // starts.
            EXPECT_EQ(activeScene() == SceneId::Shop, chance);
            if (chance) drive().tap("ClickBack");
            untilScene(SceneId::Lobby);
            drive().wait(0.5);
            tap("GoShopScene");
        }
    }
    EXPECT_EQ(server().countOf(9010), 0);
}

TEST_F(ShopTest, TheMonthlyCapStopsPacksAndTheChanceBeforeTheStore) {
    // Leaves 5,500. The chance costs 33,000 and is refused, one small pack fits exactly, and the
    // second is refused.
    account().spentThisMonth = 494'500;
    enterShop();
    tap("PurchaseSpecial");
    acknowledge("월 최대 구매한도 50만원을 초과하여");
    tap("Dia_55");
    pay();
    tap("Dia_55");
    acknowledge("월 최대 구매한도 50만원을 초과하여");
}

TEST_F(ShopTest, TheChanceOutlivesItsPurchaseHereAndGivesBackTheHintItCoveredWhenItRunsOut) {
    account().chance = 2;
    enterShop();
    // Looks for the hint among visible nodes by its whole text, as the chance covers it rather
    // than removing it for good.
    const auto hintShows = [&] {
        return std::ranges::any_of(drive().visibleNodes(), [](const SeenNode& seen) {
            return seen.text == "다이아는 아이템과 멤버십, 한정 상품을 구매할 때 사용합니다.";
        });
    };
    EXPECT_FALSE(hintShows());
    // An ordinary pack must not use up the chance.
    tap("Dia_55");
    pay();
    tap("PurchaseSpecial");
    EXPECT_EQ(textOf("message"), "다이아 396개를\n33,000원으로 구매하시겠습니까?");
    EXPECT_EQ(pay().text("pid"), "com.zarvek.darov_grasp_e");
    // Only the lobby's purchase ends the chance; here it lasts until its time is up.
    EXPECT_TRUE(drive().canTap("PurchaseSpecial"));
    EXPECT_EQ(Darov::Instance().chance_type_InShop, 2);
    EXPECT_FALSE(hintShows());
    // One second past the end; a few frames later the button has to be gone and the hint back.
    host().setCalendar(Darov::Instance().chance_time_Inshop.plusSeconds(1));
    drive().wait(0.1);
    EXPECT_FALSE(drive().isVisible("PurchaseSpecial"));
    EXPECT_TRUE(hintShows());
}

TEST_F(ShopTest, EveryCardBackAndAvatarCostsWhatItsCardSays) {
    // Exactly the sum of the prices on both tabs, for example 100 + 300 + 500 + 1000 + 2000 =
    // 3,900 star chips. One wrong price would leave a rest or stop a purchase.
    account().diamonds = 3860;
    account().starChips = 3900;
    enterShop();
    const auto buy = [&](const std::string& button) {
        tap(button);
        drive().tap("ClickOkay_Btn");
        completed();
    };

    tap("Select_Item");
    for (int number = 8; number <= 14; ++number) {
        // The last two card backs lie outside the view until the row is dragged on.
        if (number == 13) scrollOn();
        buy(fmt::format("Card_{}", number));
        EXPECT_EQ(account().cardBacks.back().number, number);
    }
    tap("Select_Star");
    for (const int price : {100, 300, 500, 1000, 2000}) buy(fmt::format("ProfileCard_{}", price));
    EXPECT_EQ(account().avatars.size(), 5);
    EXPECT_EQ(account().diamonds + account().starChips, 0);

    tap("ProfileCard_100");
    tap("ClickOkay_Btn");
    acknowledge("스타칩이 부족합니다.");
    tap("Select_Item");
    tap("Card_8");
    tap("ClickOkay_Btn");
    acknowledge("다이아가 부족합니다.");
    // Seven card backs and five avatars; the two refusals at the end sent nothing.
    EXPECT_EQ(server().countOf(9010), 12);
}

TEST_F(ShopTest, ACardNamesOnlyItsWareAndPrice) {
    account().shopSale = true;
    enterShop();
    const auto textsOn = [&](std::string_view button) {
        const Ref<Node> card = drive().find(button).node;
        // A multiset keeps repeated texts, so a label drawn twice on a card fails as well.
        std::multiset<std::string> texts;
        for (const SeenNode& seen : drive().visibleNodes())
            if (!seen.text.empty() && seen.node->isWithin(*card)) texts.insert(seen.text);
        return texts;
    };
    using Texts = std::multiset<std::string>;
    const struct {
        const char* tab;
        const char* button;
        // The sale doubles the diamonds, 55 to 110, and leaves the price in money as it is.
        Texts texts;
    } cards[]{{"Select_Dia", "Dia_55", {"다이아 110개", "5,500원"}},
              {"Select_Dia", "Dia_1158", {"다이아 2316개", "99,000원"}},
              {"Select_Item", "Card_8", {"갈색화투", "10"}},
              {"Select_Star", "ProfileCard_100", {"프로필", "100"}},
              {"Select_Star", "ProfileCard_2000", {"프로필", "2,000"}}};
    for (const auto& [tab, button, texts] : cards) {
        tap(tab);
        EXPECT_EQ(textsOn(button), texts) << button;
        EXPECT_FALSE(drive().showsText("게임머니")) << tab;
    }

    // An offer's box shows no card back: only the server's title says what is in it.
    tap("Select_Limit");
    for (const SeenNode& seen : drive().visibleNodes()) {
        if (seen.node->isWithin(*drive().find("Limit_1").node))
            EXPECT_THAT(seen.sprite, testing::Not(testing::MatchesRegex("shop_img_pae[0-9]+")));
    }
}

// How long a ware lasts is the server's to say, so no badge may draw a number of days into itself.
TEST(PeriodBadges, AreAllOnePicture) {
    Catalogue catalogue("");
    const Picture* first = catalogue.picture("shop_img_paeday8");
    // Stops here on a missing picture, since the loop reads through this pointer.
    ASSERT_NE(first, nullptr);
    for (int number = 9; number <= 15; ++number) {
        const Picture* badge = catalogue.picture(fmt::format("shop_img_paeday{}", number));
        ASSERT_NE(badge, nullptr) << number;
        EXPECT_EQ(badge->files, first->files) << number;
    }
}

TEST_F(ShopTest, AVipIsWarnedBeforeRvipAndNeitherPassIsSoldTwice) {
    account().diamonds = 2000;
    enterShop();
    const auto order = [&](std::string_view button) {
        tap(button);
        tap("ClickOkay_Btn");
    };
    tap("Select_Class");
    order("PurchaseVip");
    completed();
    order("PurchaseVip");
    acknowledge("이미 VIP 입니다.");

    // The upgrade asks first, because the VIP time still running is lost. The price in the prompt
    // is 500, and together with the VIP pass 700 of the 2,000 diamonds are spent.
    tap("PurchaseRVip");
    EXPECT_THAT(textOf("message"), testing::HasSubstr("사라집니다.\nRVIP 30일 이용권을 500 다이아로"));
    tap("ClickOkay_Btn");
    completed();
    EXPECT_EQ(User::Instance().user_grade, kGradeRvip);
    EXPECT_EQ(account().diamonds, 1300);

    order("PurchaseRVip");
    acknowledge("이미 RVIP 입니다.\n남은 기간이");
    // The higher pass blocks the lower one too, with a message of its own.
    order("PurchaseVip");
    acknowledge("RVIP는 VIP 상품 구매가 불가능 합니다.");
}

TEST_F(ShopTest, ASaleDoublesPacksAndCutsThePasses) {
    account().shopSale = true;
    // Together with the doubled pack this makes 560, which pays for both passes at the sale price.
    // At the usual 700 the second could not be bought.
    account().diamonds = 450;
    enterShop();
    tap("Dia_55");
    EXPECT_EQ(textOf("message"), "다이아 110개를\n5,500원으로 구매하시겠습니까?");
    pay();

    tap("Select_Class");
    for (const char* button : {"PurchaseVip_Event", "PurchaseRVip_Event"}) {
        tap(button);
        drive().tap("ClickOkay_Btn");
        // The request must say that the sale price was meant.
        EXPECT_TRUE(completed().flag("event"));
    }
    EXPECT_EQ(account().diamonds, 0);
}

TEST_F(ShopTest, ALimitedOfferSellsOut) {
    // Index 1 belongs to Limit_2. Two of three are used, so the pop-up shows 1 left.
    account().offersBought[1] = 2;
    enterShop();
    tap("Select_Limit");
    EXPECT_FALSE(drive().isVisible("Limit_Cover_2"));
    tap("Limit_2");
    EXPECT_TRUE(drive().showsText("*구매가능횟수 : 1 / 3"));
    drive().tap("OkayPurchase_Limit_PopUp");
    EXPECT_EQ(completed().text("pid"), "e_card_2");
    EXPECT_TRUE(drive().isVisible("Limit_Cover_2"));

    // A sold-out offer still opens under its cover, but the order is refused before anything is
    // sent.
    tap("Limit_2");
    tap("OkayPurchase_Limit_PopUp");
    acknowledge("구매가능횟수가 초과되었습니다.");
    EXPECT_EQ(server().countOf(9010), 1);
}

TEST_F(ShopTest, LimitedOffersEndOnTimeAlsoWhilePaused) {
    account();
    // Only numbers 4 and 5 have a place in the tab; 0 and 6 lie outside its slots and must be
    // passed over without harm.
    enterShopWith({{.num = 0},
                   {4, 1, 0, 10, "곧", now().plusSeconds(6)},
                   {5, 1, 0, 10, "나중", now().plusSeconds(600)},
                   {.num = 6}});
    const auto expectTooLate = [&](std::string_view slot) {
        tap(slot);
        tap("OkayPurchase_Limit_PopUp");
        acknowledge("구매가능시간이 지났습니다.");
    };
    tap("Select_Limit");
    EXPECT_FALSE(drive().isVisible("Limit_1"));
    drive().untilText("판매 종료까지 00시간 00분 01초 남음");
    // Goes past the last second with the tab open, so the order is refused although the offer was
    // on sale when the tab was chosen.
    drive().wait(1.1);
    expectTooLate("Limit_4");

    drive().pause();
    // The calendar jumps while the game stands still. The remaining time has to come from the
    // clock, not from counted frames, and be right in the first frame after the pause.
    host().setCalendar(now().plusSeconds(600));
    drive().resume();
    drive().frame();
    EXPECT_FALSE(drive().showsText("판매 종료까지"));
    expectTooLate("Limit_5");
}

TEST_F(ShopTest, WithoutOffersTheirTabStaysAwayForTheVisit) {
    enterShopWith({});
    EXPECT_FALSE(drive().isVisible("Select_Limit"));
    // Its reply brings five offers.
    tap("Dia_55");
    pay();
    // The tab is decided when the shop opens. Offers arriving later must not make it appear in the
    // middle of a visit.
    EXPECT_FALSE(drive().isVisible("Select_Limit"));
}

TEST_F(ShopTest, TheCountersChooseTheTab) {
    account().hasPurchased = true;
    enterLobby();
    const std::pair<const char*, const char*> roads[]{
        {"TouchGold", "Card_8"}, {"TouchCash", "Dia_55"}, {"TouchStarChip", "ProfileCard_100"}};
    for (const auto& [counter, ware] : roads) {
        tap(counter);
        EXPECT_TRUE(drive().canTap(ware));
        // The chosen tab is used up by the opening, or the plain shop button would later land on
        // it.
        EXPECT_EQ(Darov::Instance().whereGoShop, 0);
        tap("ClickBack");
    }
    tap("GoShopScene");
    // Inside the shop the same counters change the tab without leaving.
    for (const auto& [counter, ware] : roads) {
        tap(counter);
        EXPECT_TRUE(drive().canTap(ware));
    }
    drive().tap("TouchBalance");
    untilRequest(8050);
}

TEST_F(ShopTest, TheBackKeyClosesPopUpsAndWaitsForTheServer) {
    enterShop();
    tap("Select_Item");
    tap("Card_8");
    drive().back();
    drive().wait(0.7);
    EXPECT_FALSE(drive().isVisible("ClickOkay_Btn"));

    // The client believes that it can pay, and the server knows better.
    account().diamonds = 0;
    tap("Card_8");
    // Calls the handler directly, so that no frame runs between the order and the back key and the
    // answer cannot have arrived yet.
    drive().find("ClickOkay_Btn").node->tapHandler();
    host().back();
    EXPECT_FALSE(host().sceneChangePending());
    acknowledge("구매가 완료되지 않았습니다.");
    // The refusal has released the player, so the same key now leaves.
    drive().back();
    untilScene(SceneId::Lobby);
}

TEST_F(ShopTest, TheFirstPurchaseEventIsAnnouncedOncePerDevice) {
    // Entered without enterShop(), which would mark the player as a buyer and silence the
    // announcement.
    enter(SceneId::Shop);
    acknowledge("최초 다이아 구매 1+1 이벤트");
    launch();
    enter(SceneId::Shop);
    // The offer still stands after the restart, so it is the device's memory that keeps the
    // message away and the pack within reach.
    EXPECT_TRUE(User::Instance().first_purchase);
    EXPECT_TRUE(drive().canTap("Dia_55"));
}

TEST_F(ShopTest, RewardedPointsGoToTheMailbox) {
    enterShop();
    tap("ShowFreeMoneyOffers");
    tap("CloseOffers");
    // Closing the offers without finishing one must not ask for a reward.
    EXPECT_EQ(server().countOf(100), 0);

    tap("ShowFreeMoneyOffers");
    tap("CompleteOffer");
    acknowledge("수신함으로 지급되었습니다.");
    EXPECT_EQ(account().mailbox.back().count, 300'000);

    // Comes from the server unasked, as no offer is open at this point; the player still has to be
    // told.
    server().push(R"({"code":102})");
    acknowledge("무료 머니 받기 중 오류가 발생했습니다.");
}

}  // namespace
}  // namespace darov
