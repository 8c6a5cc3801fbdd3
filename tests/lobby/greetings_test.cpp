/*
 * Checks what greets a player on arriving in the lobby: the attendance board, the tutorial, the
 * day's notice and the pop-ups for special states. The first two tests go through a new player's
 * arrival as a whole. The others enter once, write a state into User and revisit, which runs the
 * greeting again without a login that would replace that state. The limits are tried from both
 * sides, one unit apart.
 */
#include "core/text/money_text.h"
#include "lobby/lobby_fixture.h"
#include "support/start_up_road.h"

namespace darov {
namespace {

using Arrival = LobbyFixture;

TEST_F(Arrival, ANewPlayerIsStampedAndShownRoundOnce) {
    // This sum together with empty game records is what marks an account as untouched and brings
    // the tutorial.
    account().money = 2'000'000;
    account().twoCard = account().threeCard = {};
    account().lastLoginDay = 0;
    account().attendance = 0;
    enterLobby();
    EXPECT_TRUE(visible("stamp_1") && heard("stamp"));
    EXPECT_FALSE(visible("stamp_2"));
    back();
    EXPECT_FALSE(User::Instance().reservation_attendPopUp);

    for (const char* topic : {"게임 고르기", "무료 스핀", "지갑과 금고"}) {
        // Comes before the page asks for a touch and must turn nothing; the tap that ends the loop
        // turns the page.
        tap("TouchBlackBack");
        drive().untilText(topic, 2);
        drive().untilText("화면을 터치해 주세요", 2);
        back();
        EXPECT_TRUE(shows(topic)) << "an early touch turns no page";
        // During the tutorial the back key neither turns a page nor asks to quit, and the lobby
        // beneath takes no touch.
        EXPECT_FALSE(visible("ExitGame") || drive().canTap("channel_1"));
        tap("TouchBlackBack");
    }
    // The key asks to quit again, which shows that the tutorial has let go after its third page.
    back();
    EXPECT_TRUE(visible("ExitGame"));
    revisit();
    EXPECT_FALSE(visible("TouchBlackBack") || shows("출석 체크"));
}

TEST_F(Arrival, TheFirstMinutesComeOneThingAtATime) {
    launch();
    walkFirstRun(drive(), "새내기");
    // The day's notice waits for nothing: it lies behind the attendance board and then the tutorial.
    drive().until([&] { return drive().canTap("CloseAttendPopUp"); }, "the attendance board", 2);
    // The notice has to appear while the board is still open, so nothing is closed before this.
    drive().until([&] { return visible("Close_Event_PopUp_1"); }, "the notice", 5);
    EXPECT_TRUE(drive().canTap("CloseAttendPopUp"));
    tap("CloseAttendPopUp");
    for (int page = 0; page < 3; ++page) {
        // Gives the page time to start accepting a touch; an earlier one would be ignored and
        // leave the tutorial a page behind.
        drive().wait(2);
        EXPECT_FALSE(drive().canTap("Close_Event_PopUp_1"));
        tap("TouchBlackBack");
    }
    // The order is that in which each screen uncovers the next: notice, mailbox, taking all,
    // lottery ticket, spin game. A pop-up left open along the way would stop the chain at the
    // control it covers.
    for (const char* control :
         {"Close_Event_PopUp_1", "ClickMessage", "RequestGetMessage_All", "OkayMessageAllGetTwoButtonPopUp",
          "closeMessageGet_All_PopUp", "ClickItem", "MoveThumb", "CloseLottoPanel", "ShowSpinGameStart",
          "TouchSloat_Alarm_BlackBack", "Play", "Play", "CloseSpinGameStart"}) {
        tapWhenReady(drive(), control);
        drive().wait(1);
    }
    EXPECT_EQ(server().countOf(2030), 1);
    // After all the prizes the header must agree with the server's own sum, not merely have grown.
    EXPECT_EQ(textOf("walletGold"), convertHangul(account().money));
    EXPECT_FALSE(visible("mailboxNew") || visible("lock_5"));
    tapWhenReady(drive(), "channel_5");
    untilScene(SceneId::Table);
}

TEST_F(Arrival, OnlyAnUntouchedAccountGetsTheTutorialAndAnInterruptedOneIsNotRepeated) {
    enterLobby();
    User& user = User::Instance();
    user.asset = 2'000'000;
    // The fourth counter is left as the login set it, and that alone keeps the tutorial away until
    // it is cleared below.
    user.twoCard_win_count = user.twoCard_lose_count = user.threeCard_win_count = 0;
    revisit();
    EXPECT_FALSE(visible("TouchBlackBack"));
    user.threeCard_lose_count = 0;
    // One above the starting sum is enough to count as touched.
    ++user.asset;
    revisit();
    EXPECT_FALSE(visible("TouchBlackBack"));
    --user.asset;
    revisit();
    EXPECT_TRUE(visible("TouchBlackBack"));
    // Leaves in the middle of the first page; the tutorial counts as seen from the moment it is
    // shown.
    revisit();
    EXPECT_FALSE(visible("TouchBlackBack"));
}

TEST_F(Arrival, TheBoardStampsUpToTodayAndSurvivesAnyDay) {
    enterLobby();
    // Days outside 1 to 7 stamp nothing, yet the board still opens and can be closed.
    for (const auto& [day, stamps] : {std::pair{7, 7}, {3, 3}, {8, 0}, {-1, 0}}) {
        User::Instance().attend = day;
        revisit();
        const auto isStamp = [](const SeenNode& seen) { return seen.sprite == "check_img_stamp"; };
        EXPECT_EQ(std::ranges::count_if(drive().visibleNodes(), isStamp), stamps) << day;
        EXPECT_TRUE(shows("7일차 (연속)"));
        // The server grants each day's reward, and no reply names it.
        for (const char* reward : {"100만금", "300만금", "스타칩", "룰렛 이용권", "다이아", "넣어 드렸습니다"})
            EXPECT_FALSE(shows(reward)) << reward;
        tap("CloseAttendPopUp");
        // Closing clears the day, so the next revisit would bring no board unless the loop set
        // one.
        EXPECT_EQ(User::Instance().attend, 0);
    }
}

TEST_F(Arrival, EachVisitBringsTheMostUrgentPopUpAndNoOther) {
    enterLobby();
    User& user = User::Instance();
    // All the reasons hold at once, and the loop below lists them by urgency. Each visit uses up
    // one.
    user.forceOut = user.isComeBack = user.isFreeChargeButNotEnoughMoney = true;
    // One below the 20,000 at which the lobby no longer counts the player as broke; the 10,000 in
    // the vault is the least that brings the vault's pop-up.
    user.asset = 19'999;
    user.balance = 10'000;
    user.recharge = 0;
    for (const char* text : {"강제 퇴장 되었습니다", "복귀 선물", "남은 횟수 : 0", "금고에 맡겨 둔"}) {
        revisit();
        EXPECT_TRUE(shows(text)) << text;
        back();
        EXPECT_TRUE(drive().canTap("channel_2")) << text;
    }
    // The vault's pop-up comes again, because it follows from the sums and not from a flag that
    // showing it clears.
    revisit();
    tap("OkayExistBalancePopUp");
    EXPECT_EQ(activeScene(), SceneId::MyRoom);

    user.asset = 20'000;
    user.balance = 10'000;
    revisit();
    EXPECT_TRUE(drive().canTap("channel_2"));
}

TEST_F(Arrival, ABrokePlayerIsSentToWhatTheyCanStillTurnIntoMoney) {
    // A waiting mail would be offered before the shop, as the end of this test shows.
    account().mailbox.clear();
    enterLobby();
    const auto comeBackWith = [&](std::int64_t starChips, int diamonds) {
        User& user = User::Instance();
        user.asset = 19'999;
        // One short of what brings the vault's pop-up, which would otherwise take the place of the
        // shop's.
        user.balance = 9'999;
        user.recharge = 0;
        user.coin = starChips;
        user.cash = diamonds;
        revisit();
    };
    // Star chips are looked at first and 10 suffice; with 9 it goes by diamonds, where 20 lead to
    // the items and 19 to buying diamonds.
    for (const auto& [starChips, diamonds, tab] :
         {std::tuple{10, 20, kShopStarChipTab}, {9, 20, kShopItemTab}, {9, 19, kShopDiamondTab}}) {
        comeBackWith(starChips, diamonds);
        EXPECT_EQ(shopTabAfter("OkayTwoButtonPopUp"), tab);
    }
    post(account(), standin::Reward::Money, 1, "선물");
    comeBackWith(9, 19);
    EXPECT_TRUE(shows("수신함으로 이동하시겠습니까?"));
    tap("OkayTwoButtonPopUp");
    untilRequest(7010);
}

}  // namespace
}  // namespace darov
