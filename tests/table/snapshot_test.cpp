/*
 * Pauses and resumes the game at different moments of a hand and checks what the table shows once
 * it has been redrawn. Each test reaches its moment by watching nodes or turns, goes through
 * pauseFor, and then compares cards, buttons or sounds, often playing on to the winner. The
 * scripted hands list the player's cards first, so what is expected of cardsOf(2) comes from the
 * first list.
 */
#include "table_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

class Snapshot : public TableTest {
protected:
    // Waits for request 3060 before the time counts, and for 3050 after the resume; the last 0.1 s
    // lets the answer reach the table before a test looks at it.
    void pauseFor(double seconds) {
        drive().pause();
        untilRequest(3060);
        drive().wait(seconds);
        drive().resume();
        untilRequest(3050);
        drive().wait(0.1);
    }

    // The second list is seen at place 1 and the third at place 0, so cardsOf(0) can show the 6.
    void sitAtThreeCards() { sit("threeCard_2", {{{{1, 5, 101}, {2, 3, 7}, {6, 108, 9}}}}); }
};

TEST_F(Snapshot, BetweenHandsThePlayGoesOn) {
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    playUntilVisible("jokbo0");
    pauseFor(10);
    EXPECT_THAT(cardsOf(2), ElementsAre());
    EXPECT_EQ(textOf("moneyText2"), "3050만");
    untilMyTurn();
    EXPECT_FALSE(heard("sound_moneyGet")) << "the showdown was dropped";
    EXPECT_EQ(server().countOf(3061), 1);
}

TEST_F(Snapshot, EndsTheOpenCardPick) {
    sitAtThreeCards();
    untilOffered("card2_0");
    pauseFor(0.2);
    EXPECT_FALSE(visible("firstCardSelectPop") || drive().canTap("card2_0"));
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 5));
    EXPECT_THAT(cardsOf(0), ElementsAre(0, 0));
    EXPECT_TRUE(visible("selectMark0"));
    playUntilVisible("winner2");
    // The player tapped no card and the hand still finished, so no 3122 may have gone out for
    // them.
    EXPECT_EQ(server().countOf(3122), 0);
}

TEST_F(Snapshot, RestoresTheFirstRoundWithItsMarksAndLimits) {
    script().bets[1] = {Bet::Die};
    script().bets[2] = {Bet::Ddadang};
    sitAtThreeCards();
    untilOffered("card2_1");
    drive().tap("card2_1");
    untilMyTurn();
    drive().tap("halfButton");
    untilMyTurn();
    const std::string pot = textOf("totalMoneyText");

    pauseFor(2);
    EXPECT_THAT(cardsOf(2), ElementsAre(5, 1));
    EXPECT_THAT(cardsOf(0), ElementsAre(6, 0));
    EXPECT_THAT(cardsOf(1), ElementsAre(0, 0));
    EXPECT_EQ(drive().find("card1_0").node->brightness, 0.5f);
    EXPECT_EQ(spriteOf("bet0"), "ingame_img_bet_tadang_off");
    EXPECT_EQ(textOf("totalMoneyText"), pot);
    EXPECT_GT(chipsOnTable(), 0);
    EXPECT_TRUE(visible("boss2"));
    EXPECT_EQ(litButtons(), "call die");
    // The turn goes on with what is left of it, about 4.9 s, instead of starting afresh after the
    // pause.
    EXPECT_NEAR(secondsUntilRequest(3207), 4.9, 0.2);
}

TEST_F(Snapshot, EndsTheSqueezeAndKeepsTheTurn) {
    sitAtThreeCards();
    playUntilVisible("hiddenCardCover");
    untilMyTurn();
    pauseFor(1);
    EXPECT_FALSE(visible("hiddenCardCover"));
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 5, 101));
    EXPECT_THAT(cardsOf(1), ElementsAre(2, 0, 0));
    EXPECT_EQ(litButtons(), "check pping half quarter die");
    drive().wait(1);
    EXPECT_EQ(spriteOf("litRow"), "ingame_txt_board_100_on");
    playUntilVisible("winner2");
}

TEST_F(Snapshot, ReopensTheFinalPairOnlyIfItWasNotSent) {
    sitAtThreeCards();
    playUntilVisible("resultCardSelectPop");
    pauseFor(0);
    drive().tap("jokboBack3");
    untilRequest(3126);
    pauseFor(0);
    // Without this check the closed popup would prove nothing, as it is also closed once the hand
    // has moved on.
    ASSERT_EQ(room().roomState, kRoomFinalPair);
    EXPECT_FALSE(visible("resultCardSelectPop"));
    untilVisible("winner2");
}

TEST_F(Snapshot, RestoresARegameUnderItsSpotlights) {
    // 1,2 and 101,102 tie, so the second set of hands is a re-game between those two; place 0,
    // holding 3 and 5, sits it out.
    sit("twoCard_2", {{{{1, 2}, {101, 102}, {3, 5}}}, {{{7, 107}, {2, 3}}}});
    playUntilVisible("spotlight");
    untilOffered("hiddenCardCover");
    const int chips = chipsOnTable();
    pauseFor(1);
    EXPECT_TRUE(visible("light2") && visible("shade0") && visible("waiting0"));
    EXPECT_THAT(cardsOf(2), ElementsAre(7, 107));
    EXPECT_LE(chipsOnTable(), chips) << "the pile is laid out anew, not on top";
    playUntilVisible("winner2");
}

TEST_F(Snapshot, KeepsAReservedExit) {
    sit("twoCard_2", {{{{1, 2}, {3, 5}, {6, 7}}}});
    untilMyTurn();
    drive().tap("exitButton");
    pauseFor(0.5);
    drive().wait(1.5);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re");
    playUntilVisible("winner2");
    untilScene(SceneId::Lobby);
}

TEST_F(Snapshot, DoesNotShowAnAllInPlayerOut) {
    account().money = 30'000;
    script().usualBet = Bet::Half;
    sit("twoCard_1", {{{{1, 2}, {3, 5}, {6, 7}}}});
    playUntilVisible("allin2");
    pauseFor(0.5);
    drive().wait(1.5);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
    playUntilVisible("winner2");
    EXPECT_EQ(server().countOf(3020), 0);
}

}  // namespace
}  // namespace darov
