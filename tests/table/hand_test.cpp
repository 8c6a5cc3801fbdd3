/*
 * Plays two-card and three-card hands from the first deal to the result and checks turns, bets,
 * reservations, time limits and the choice of cards. The tests tap what a player would tap and
 * read the answer from the screen, the sounds and the numbered requests. In the card lists a 0 is
 * a card lying face down, so the lists also show what the player is allowed to see. The seat under
 * test is 2, and its hand comes first in a deal. Account, script and preferences are set before
 * sitting down, since the table is played from them.
 */
#include "core/state/preference_keys.h"
#include "table_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

class TwoCardHand : public TableTest {
protected:
    /// Opens with a half, which everybody calls.
    void reachTheSqueeze() {
        // The half must be tapped on the player's own turn; the second card, still under its
        // cover, comes once the round is over.
        untilMyTurn();
        drive().tap("halfButton");
        untilOffered("hiddenCardCover");
    }
};

TEST_F(TwoCardHand, IsPlayedFromTheLobbyToTheNextDeal) {
    account().money = 30'000'000;
    // The hands are a pair of fours at 400, then 90 for seat 1 and 8 points for seat 0, so the
    // player wins with a pair, for which the losers pay extra.
    sit("twoCard_2", {{{{104, 4}, {1, 2}, {5, 103}}}});
    EXPECT_EQ(spriteOf("seedMoney"), "ingame_txt_seed100000");
    EXPECT_NEAR(secondsUntilRequest(3110), 1.8, 0.1);

    untilMyTurn();
    EXPECT_THAT(cardsOf(2), ElementsAre(104));
    EXPECT_THAT(cardsOf(1), ElementsAre(0));
    EXPECT_TRUE(visible("boss2") && heardLike("/etc/goodcard") && heard("sound_myTurn"));
    // Three seeds of 10만 make a pot of 30만, with one chip for each, and half of it is 15만.
    EXPECT_EQ(textOf("totalMoneyText"), "30만");
    EXPECT_EQ(chipsOnTable(), 3);
    EXPECT_EQ(litButtons(), "half die");
    EXPECT_EQ(textOf("halfMoneyText"), "15만");

    drive().tap("ppingButton");
    EXPECT_EQ(litButtons(), "half die") << "a dark button does nothing";
    drive().tap("halfButton");
    EXPECT_EQ(litButtons(), "");
    untilVisible("bet2");
    EXPECT_EQ(spriteOf("bet2"), "ingame_img_bet_half");
    // 3000만 less the seed of 10만 and the half of 15만 leaves 2975만; the two payments together are
    // the 25만 on the stake.
    EXPECT_EQ(textOf("moneyText2"), "2975만");
    EXPECT_EQ(textOf("bettingMoneyText2"), "25만");
    drive().wait(0.5);
    EXPECT_EQ(spriteOf("bet2"), "ingame_img_bet_half_off");

    untilOffered("hiddenCardCover");
    EXPECT_EQ(litButtons(), "check pping half quarter die");
    // Switching the board off and on draws it again while the second card is still covered. A lit
    // row would give away the pair before the player has looked.
    drive().tap("jokboOnOffButton");
    drive().tap("jokboOnOffButton");
    EXPECT_FALSE(visible("litRow")) << "the board keeps the covered card's secret";
    drive().tap("hiddenCardCover");
    untilVisible("madePair");
    EXPECT_THAT(cardsOf(2), ElementsAre(104, 4));
    // The row is named by the grade: 104 with 4 is 400. It lights once the card is open.
    EXPECT_EQ(spriteOf("litRow"), "ingame_txt_board_400_on");
    EXPECT_TRUE(heardLike("/etc/hopengood2"));

    drive().tap("checkButton");
    untilVisible("jokbo0");
    EXPECT_EQ(spriteOf("jokbo0"), "ingame_txt_jokbo_8") << "the last to bet shows first";
    // Seat 0's hand is shown while seat 1's cards still lie face down; they are open by the time
    // the winner is marked.
    EXPECT_THAT(cardsOf(1), ElementsAre(0, 0));
    untilVisible("winner2");
    EXPECT_THAT(cardsOf(1), ElementsAre(1, 2));
    drive().wait(1.1);
    // Three seeds and three halves of 15만 make 75만. With 50만 from each of the two losers the
    // player takes 175만, which turns 2975만 into 3150만. The plate shows the net gain, 3150만 less
    // the 3000만 brought along.
    EXPECT_EQ(textOf("winMoneyText2"), "150만");
    EXPECT_EQ(textOf("ddangMoneyText1"), "-50만");
    EXPECT_EQ(textOf("moneyText2"), "3150만");
    EXPECT_TRUE(heardLike("/jokbo/point400") && heardLike("/etc/ddangmoneywin"));

    // With the 1.1 seconds waited above, the next request comes about five seconds after the
    // winner is marked. By then pot, chips and cards have been cleared.
    EXPECT_NEAR(secondsUntilRequest(3110), 3.9, 0.1);
    EXPECT_EQ(textOf("totalMoneyText"), "0금");
    EXPECT_EQ(chipsOnTable(), 0);
    EXPECT_THAT(cardsOf(2), ElementsAre());
    untilMyTurn();
}

TEST_F(TwoCardHand, TheCoverComesOffWhenPushedFarEnough) {
    sit("twoCard_2");
    reachTheSqueeze();
    // Drags the cover by the given pixels and tells how far it has moved. The grip is looked up on
    // every call, because the cover need not lie where the last drag began.
    const auto pushCover = [&](Vec2 pixels) {
        const Vec2 grip = drive().find("hiddenCardCover").rect.centre();
        drive().drag(grip, grip + pixels, 0.2);
        return drive().find("hiddenCardCover").rect.centre() - grip;
    };
    // Left and up do not move it at all. Down it follows at half the finger's way, 38 for 76, and
    // that is not enough to take it off, as it can still be tapped a second later.
    EXPECT_EQ(pushCover({-50, -50}), Vec2(0));
    EXPECT_NEAR(pushCover({0, 76}).y, 38, 0.5);
    drive().wait(1);
    ASSERT_TRUE(drive().canTap("hiddenCardCover"));
    // To the right 64 pixels are enough: at half a table unit for each hundred pixels that is
    // 0.32, just past the 0.3 where the cover comes off.
    pushCover({64, 0});
    drive().wait(0.6);
    EXPECT_FALSE(visible("hiddenCardCover"));
}

TEST_F(TwoCardHand, AnUntouchedCardOpensAfterTenSecondsAndTheTurnRunsOutLater) {
    sit("twoCard_2");
    reachTheSqueeze();
    // The cover holds at 9.9 seconds and is gone at 10.6. The turn then runs out about 13.5
    // seconds after the cover was offered, so opening the card does not use up the whole turn.
    drive().wait(9.9);
    EXPECT_TRUE(drive().canTap("hiddenCardCover"));
    drive().wait(0.7);
    EXPECT_FALSE(visible("hiddenCardCover"));
    EXPECT_NEAR(secondsUntilRequest(3207), 2.9, 0.1);
}

TEST_F(TwoCardHand, BettingOpensTheCardButTheOthersBetsDoNot) {
    // The others bet first, so their bets pass while the player's card is covered. It must still
    // be there to open when the turn comes, and the player's own call opens it.
    script().firstSeat = 1;
    sit("twoCard_2");
    playUntilVisible("hiddenCardCover");
    untilMyTurn();
    EXPECT_TRUE(drive().canTap("hiddenCardCover"));
    drive().tap("callButton");
    drive().wait(0.7);
    EXPECT_FALSE(visible("hiddenCardCover"));
}

TEST_F(TwoCardHand, FoldingDuringTheSqueezeLeavesNothingToCelebrate) {
    // 3 with 8 is the best hand, so any celebration left running after the fold would be seen or
    // heard.
    sit("twoCard_2", {{{{3, 8}}}});
    reachTheSqueeze();
    drive().tap("dieButton");
    drive().wait(1.5);
    EXPECT_THAT(cardsOf(2), ElementsAre(0, 0));
    // The squeezed card is drawn larger, so equal heights show that the fold has put it back among
    // the others.
    EXPECT_EQ(drive().find("card2_1").rect.size().y, drive().find("card2_0").rect.size().y);
    EXPECT_FALSE(visible("hiddenCardCover") || visible("madeBrightPair") || heard("sound_cardHit"));
}

TEST_F(TwoCardHand, TheCardCanOpenByItself) {
    account();
    prefs::kAutoCardOpen.set(true);
    sit("twoCard_2", {{{{2, 6}}}});
    untilMyTurn();
    drive().tap("halfButton");
    untilVisible("hiddenCardCover");
    // The cover is shown on its way but takes no tap, and by the next turn the card lies open
    // without the player's doing.
    EXPECT_FALSE(drive().canTap("hiddenCardCover"));
    untilMyTurn();
    EXPECT_THAT(cardsOf(2), ElementsAre(2, 6));
    EXPECT_TRUE(heardLike("/etc/hopenbad"));
    // The turn lasts about 9.2 seconds here, as no time is added for squeezing the card.
    EXPECT_NEAR(secondsUntilRequest(3207), 9.2, 0.1);
}

TEST_F(TwoCardHand, WhenAllOthersFoldNoCardIsShown) {
    script().usualBet = Bet::Die;
    sit("twoCard_2", {{{{3, 8}}}});
    playUntilVisible("winner2");
    drive().wait(1.1);
    // Seat 1 folded before a second card was dealt, so one face-down card is all there is. The
    // player's 3 with 8 stays unannounced too, since nobody was left to compare it with.
    EXPECT_THAT(cardsOf(1), ElementsAre(0));
    EXPECT_TRUE(heardLike("/etc/dwin"));
    EXPECT_FALSE(heardLike("/jokbo/") || visible("win38"));
}

using Betting = TableTest;

TEST_F(Betting, OneTimeOutReservesTheExitAndASecondLeaves) {
    sit("twoCard_2", {{{{2, 3}, {1, 101}, {5, 6}}}});
    untilMyTurn();
    drive().wait(2.9);
    EXPECT_FALSE(visible("timer2"));
    for (const char* left : {"5", "4", "3", "2", "1"}) {
        // The first step of 0.6 reaches 3.5 seconds into the turn, and each later one adds a
        // second, so every figure is read in the middle of its second. The request at 0.5 after
        // the "1" makes the turn 8 seconds long.
        drive().wait(left[0] == '5' ? 0.6 : 1);
        EXPECT_EQ(textOf("timer2"), left);
    }
    EXPECT_NEAR(secondsUntilRequest(3207), 0.5, 0.1);
    drive().wait(1);
    EXPECT_THAT(cardsOf(2), ElementsAre(0));
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re");

    // The tap takes back the exit that the first time-out reserved. The second time-out must still
    // lead out, so the count of time-outs does not depend on that reservation.
    drive().tap("exitButton");
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
    drive().untilText("계속된 시간 지연으로 인하여 방에서 퇴장합니다.", 90);
    EXPECT_NEAR(secondsUntilRequest(3020), 2, 0.1);
    untilScene(SceneId::Lobby);
    EXPECT_EQ(server().countOf(3020), 1);
}

TEST_F(Betting, OneReservationStandsAndIsPlayedOnTheTurn) {
    script().firstSeat = 1;
    sit("twoCard_2");
    untilVisible("dieButtonResv");
    drive().tap("dieButtonResv");
    // Reserving a call replaces the reserved fold, and tapping the same button again takes it
    // back. No reservation is left before the half below.
    drive().tap("callButtonResv");
    EXPECT_TRUE(visible("callResvCheck") && !visible("dieResvCheck"));
    drive().tap("callButtonResv");
    EXPECT_FALSE(visible("callResvCheck"));

    drive().tap("halfButtonResv");
    drive().until([] { return my().isBetting; });
    // A reserved bet is played without lighting the buttons, so the player cannot bet a second
    // time in the 0.3 seconds before it goes out.
    EXPECT_EQ(litButtons(), "");
    EXPECT_NEAR(secondsUntilRequest(3204), 0.3, 0.05);
    untilVisible("callButtonResv");
    EXPECT_FALSE(visible("halfButtonResv") || visible("halfResvCheck")) << "one raise in the first round";
}

TEST_F(Betting, ARaiseDropsAReservedCallAndTheFirstRoundAllowsOneRaise) {
    // The scripted raise comes after the call was reserved. The call was meant for a smaller
    // amount, so the player has to be asked again, and no raise is left to choose in this round.
    script().bets[2] = {Bet::Ddadang};
    sit("twoCard_2");
    untilMyTurn();
    drive().tap("halfButton");
    untilVisible("callButtonResv");
    drive().tap("callButtonResv");
    untilMyTurn();
    EXPECT_EQ(litButtons(), "call die");
    EXPECT_EQ(server().countOf(3206), 0);
}

TEST_F(Betting, TheButtonsStandInTheStoredOrderUnlessItIsDamaged) {
    // Stores a number for each place from 1 on, sits down and reads the buttons from left to right
    // by their left edges. It ends in the lobby so that the next call can take a seat again.
    const auto orderOnScreen = [&](std::vector<int> stored) {
        account();
        for (int place = 1; const int number : stored)
            preferences().setInt("Button_" + std::to_string(place++), number);
        sit("twoCard_2");
        std::vector<std::string> words{"die", "pping", "tadang", "call", "quarter", "half"};
        std::ranges::sort(words, {}, [&](const std::string& word) { return drive().find(word + "Button").rect.min.x; });
        drive().tap("exitButton");
        untilScene(SceneId::Lobby);
        return words;
    };
    // In the usual order die is 1, pping 2, tadang 3, call 4, quarter 5 and half 6, so 4 in the
    // first place puts call first.
    EXPECT_THAT(orderOnScreen({4, 6, 1, 2, 5, 3}), ElementsAre("call", "half", "die", "pping", "quarter", "tadang"));
    // A number used twice or out of range spoils the whole order, not just its own place, and the
    // usual one is shown.
    EXPECT_THAT(orderOnScreen({4, 4, 1, 2, 5, 99}), ElementsAre("die", "pping", "tadang", "call", "quarter", "half"));
}

TEST_F(Betting, ARaiseThatNobodyCanCoverIsExplained) {
    // The seed of 100,000 leaves the others 20,000 each, while half of the 30만 pot is 150,000. The
    // player's bet is cut to what they can match, and they go all in.
    script().money = {0, 120'000, 120'000};
    sit("twoCard_2");
    untilMyTurn();
    drive().tap("halfButton");
    drive().untilText("다른 사용자들의 보유금액을\n초과하여 베팅할 수 없습니다.", 1);
    untilVisible("allin1");
    EXPECT_EQ(spriteOf("bet1"), "ingame_img_bet_allin");
}

TEST_F(Betting, AHugePotGlowsAndMeetsTheLegalCap) {
    constexpr standin::Money kRich = 9'000'000'000'000;
    account().money = kRich;
    script().computers = 4;
    script().money = {0, kRich, kRich, kRich, kRich};
    script().usualBet = Bet::Half;
    sit("twoCard_5", {{{{1, 101}, {2, 3}, {5, 6}, {7, 8}, {9, 10}}}});
    drive().until(
        [&] {
            // This runs again at every look at the screen, so it must do nothing between turns,
            // when no button is lit. It raises by half while that is offered and calls otherwise,
            // which lets the pot grow until the cap is named.
            if (!litButtons().empty())
                drive().tap(litButtons().find("half") != std::string::npos ? "halfButton" : "callButton");
            return drive().showsText("게임법 시행령으로 인해\n1500억이상 베팅하실 수 없습니다.");
        },
        "the cap", 90);
    playUntilVisible("bigPot");
    playUntilVisible("bigWin2");
    // The glow of the pot has to end when the big win is shown, or both would lie over each other.
    EXPECT_FALSE(visible("bigPot"));
}

using ThreeCardHand = TableTest;

TEST_F(ThreeCardHand, ThePlayerChoosesTheOpenCardAndTheFinalPair) {
    // The player could make 100 with 1 and 101 but will choose 5 with 101, worth 6. Seat 1's 2
    // with 7 is worth 9 and wins, which proves that the chosen pair counts and not the best one.
    sit("threeCard_2", {{{{1, 5, 101}, {2, 3, 7}, {6, 108, 9}}}});
    untilOffered("card2_1");
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 5));
    EXPECT_THAT(cardsOf(1), ElementsAre(0, 0));
    EXPECT_TRUE(visible("selectMark1") && heardLike("/etc/gwang"));
    drive().until([&] { return spriteOf("selectMark1") == "ingame_icon_mark"; });
    drive().tap("card2_1");
    EXPECT_EQ(untilRequest(3122).text("card"), "5");

    untilMyTurn();
    drive().wait(0.5);
    // The card chosen to be open moves to the first place. The player still sees both, while of
    // seat 1 only the opened 2 can be seen.
    EXPECT_THAT(cardsOf(2), ElementsAre(5, 1));
    EXPECT_THAT(cardsOf(1), ElementsAre(2, 0));
    EXPECT_FALSE(visible("selectMark1") || drive().canTap("card2_0"));

    playUntilVisible("resultCardSelectPop");
    drive().wait(1);
    EXPECT_THAT(cardsOf(2), ElementsAre(5, 1, 101));
    EXPECT_THAT(cardsOf(1), ElementsAre(2, 0, 0));
    drive().tap("jokboBack2");
    EXPECT_THAT(untilRequest(3126).fields, ElementsAre(testing::Pair("card1", "5"), testing::Pair("card2", "101")));

    untilVisible("winner1");
    // The card left out of the pair is taken away, so two cards remain for each hand.
    EXPECT_THAT(cardsOf(2), ElementsAre(5, 101));
    EXPECT_THAT(cardsOf(1), ElementsAre(2, 7));
    EXPECT_EQ(server().countOf(3122) + server().countOf(3126), 2);
}

TEST_F(ThreeCardHand, BothChoicesHaveADefault) {
    // 9 with 109 is a pair at 900 from the start, and the 2 makes no more than 1 point with
    // either. The defaults are therefore the first card and the first two.
    sit("threeCard_2", {{{{9, 109, 2}}}});
    untilVisible("firstCardSelectPop");
    EXPECT_TRUE(visible("madePair") && heardLike("/etc/goodjokbo1") && !heard("sound_cardLight"));
    drive().wait(5.4);
    EXPECT_FALSE(heard("sound_timer"));
    // With the 5.4 seconds before it, the choice is made for the player after about 10.5. The
    // timer is silent in the first part and heard in the second.
    EXPECT_NEAR(secondsUntilRequest(3122), 5.1, 0.1);
    EXPECT_TRUE(heard("sound_timer"));
    EXPECT_EQ(server().lastRequest(3122)->text("card"), "9");

    playUntilVisible("resultCardSelectPop");
    EXPECT_FALSE(heardLike("/etc/hopengood")) << "the third card brought nothing better";
    // The panels stand from right to left: the first is rightmost and the third leftmost.
    EXPECT_GT(drive().find("jokboBack1").rect.min.x, drive().find("jokboBack2").rect.min.x);
    EXPECT_LT(drive().find("jokboBack3").rect.min.x, drive().find("jokboBack2").rect.min.x);
    EXPECT_NEAR(secondsUntilRequest(3126), 10, 0.1);
    EXPECT_THAT(server().lastRequest(3126)->fields,
                ElementsAre(testing::Pair("card1", "9"), testing::Pair("card2", "109")));
}

TEST_F(ThreeCardHand, ALatecomerWatchesWithoutBeingAsked) {
    script().joinMidHand = true;
    sit("threeCard_2");
    EXPECT_TRUE(visible("waiting2"));
    EXPECT_THAT(cardsOf(1), ElementsAre(0, 0));
    drive().until(
        [&] {
            // The expectation stands inside the condition so that it is checked at every look
            // until the hand is over, not just at its end.
            EXPECT_FALSE(visible("firstCardSelectPop") || visible("resultCardSelectPop") || visible("dieButtonResv"));
            return !room().isPlaying;
        },
        "the result", 60);
    untilOffered("card2_0");
    EXPECT_FALSE(visible("waiting2"));
}

}  // namespace
}  // namespace darov
