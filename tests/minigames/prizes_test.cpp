/*
 * Plays the four mini-games in one session and collects their prizes from the lobby's mailbox.
 * Luck is fixed before the lobby is entered, and everything afterwards goes through taps, except
 * that the calendar is moved to end the betting round.
 */
#include "core/state/user.h"
#include "support/game_test.h"

namespace darov {
namespace {

/// From the lobby and back by tapping alone.
class MiniGamePrizes : public GameTest {
protected:
    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            // Waiting until the control can be tapped lets one list run across scene changes and
            // pop-ups.
            drive().until([&] { return drive().canTap(name); }, name);
            drive().wait(0.3);
            drive().tap(name);
        }
    }
};

TEST_F(MiniGamePrizes, EachGamesPrizeIsCollectedInTheLobbysMailbox) {
    standin::Account& player = account();
    player.money = 2'000'000;
    // The stakes in playing order: 30 for the cards, 100 for the wheel without a ticket and 50 for
    // the bet. That leaves 0, so the 100 at the end are the doubled bet.
    player.starChips = 30 + 100 + 50;
    player.rouletteTickets = 0;
    player.jewel = 1;
    player.mailbox.clear();
    server().luck().openedCards = {3, 8};
    server().luck().rouletteSlice = 3;
    server().luck().gwangResult = 1;
    enterLobby();
    ASSERT_FALSE(drive().isVisible("mailboxNew"));

    tap({"GoMiniGameMainScene", "GoDDangGame", "TouchStartBtn"});
    drive().untilText("카드 두 장을 선택하세요!");
    tap({"Card1_Back", "Card2_Back"});
    drive().untilText("1000만금 당첨!");

    tap({"ClickBack", "GoRoulette", "ClickStartBtn"});
    drive().wait(9);

    tap({"ClickBack", "GoJewelCatchGame", "TouchJewel_Alarm_BlackBack", "RequestJewelChange", "OkayTwoButtonPopUp"});

    tap({"ClickBack", "GoCardSelectGame", "Select_3_Gwang", "Select_betting_50", "TouchBetting_Btn", "Confirm_OK_btn",
         "CloseWarningPopUp2"});
    host().setCalendar(User::Instance().sadari_endtime);

    tap({"CloseResultPopUp", "ClickBack", "GoBack"});
    drive().until([&] { return drive().isVisible("mailboxNew"); }, "the mailbox's badge");
    tap({"ClickMessage"});
    drive().wait(0.4);
    // One mail from each game.
    EXPECT_EQ(textOf("Message_Count_Label"), "4");
    tap({"RequestGetMessage_All", "OkayMessageAllGetTwoButtonPopUp", "closeMessageGet_All_PopUp"});
    EXPECT_EQ(textOf("walletGold"), "1350만");
    EXPECT_EQ(textOf("walletStarChip"), "100개");
}

}  // namespace
}  // namespace darov
