/*
 * Plays hands through the real table screen against a scripted server and checks what follows the
 * showdown: re-games after a tie or a four-nine, a player left without money, the loss limit and
 * the prize for the best hand. A test prepares the account and script, takes a seat with a fixed
 * deal, taps or waits, then reads sprites, texts and sounds by name. Requests are told apart by
 * their numbers, and the seconds until one goes out are part of what is checked. Deals list the
 * player's hand first, for seat 2, then those of seats 1 and 0.
 */
#include "standin/features/jackpots.h"
#include "table_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

class Regame : public TableTest {
protected:
    /// The player folds, and a four-nine among the others forces the re-game.
    void foldBeforeAFourNine() {
        // Seat 1 gets 4 with 9, which grades 94 and so stands above the 90 of seat 0's 1 with 102.
        sit("twoCard_2", {{{{2, 5}, {4, 9}, {1, 102}}}});
        untilMyTurn();
        drive().tap("dieButton");
        untilVisible("drawText", 60);
        EXPECT_EQ(spriteOf("drawText"), "ingame_txt_94re");
    }
};

TEST_F(Regame, ATieIsPlayedOffWithTwoCardsForTheSamePot) {
    // Both 1 with 2 and 101 with 102 grade 90, while seat 0 can make no more than 7, so seats 2
    // and 1 tie. The second deal has two hands because seat 0 is out of the play-off, and there
    // the pair of sevens beats 5 points.
    sit("threeCard_2", {{{{1, 2, 5}, {101, 102, 105}, {3, 107, 110}}}, {{{7, 107}, {2, 3}}}});
    playUntilVisible("drawText");
    EXPECT_EQ(spriteOf("drawText"), "ingame_txt_draw");
    // The pot and chips are noted before the next request so that they can be compared once the
    // new cards are out: the play-off must neither clear the table nor collect again.
    const std::string pot = textOf("totalMoneyText");
    const int chips = chipsOnTable();
    EXPECT_NEAR(secondsUntilRequest(3110), 7, 0.1);
    EXPECT_TRUE(heardLike("/etc/49in"));

    untilOffered("hiddenCardCover");
    EXPECT_TRUE(visible("light2") && visible("light1") && visible("shade0") && heard("sound_gameStart_re"));
    EXPECT_EQ(textOf("totalMoneyText"), pot);
    EXPECT_EQ(chipsOnTable(), chips);
    EXPECT_THAT(cardsOf(2), ElementsAre(7, 107));
    EXPECT_THAT(cardsOf(0), ElementsAre());
    EXPECT_EQ(litButtons(), "check pping half quarter die");

    playUntilVisible("winner2");
    EXPECT_TRUE(heard("sound_gameEnd_re"));
    EXPECT_FALSE(visible("spotlight"));
    untilOffered("card2_1");
}

TEST_F(Regame, WhoFoldedMayBuyIn) {
    foldBeforeAFourNine();
    untilVisible("regameButtonOk");
    // A tap half a second after the button appears sends nothing, while one about 0.3 seconds
    // later is taken. This keeps a tap meant for something else from buying the player in.
    drive().wait(0.5);
    drive().tap("regameButtonOk");
    EXPECT_EQ(server().countOf(3210), 0) << "too early";
    EXPECT_EQ(spriteOf("regameMark1"), "ingame_img_enter");
    EXPECT_EQ(spriteOf("regameMark2"), "ingame_img_selecting");
    EXPECT_EQ(textOf("regameMoneyText"), "30만");
    EXPECT_FALSE(visible("emoticonButton"));

    drive().wait(0.3);
    drive().tap("regameButtonOk");
    EXPECT_TRUE(untilRequest(3210).flag("join"));
    drive().wait(0.6);
    EXPECT_EQ(spriteOf("regameMark2"), "ingame_img_enter");
    EXPECT_EQ(textOf("totalMoneyText"), "90만");
    EXPECT_TRUE(visible("emoticonButton"));
    untilOffered("hiddenCardCover");
}

TEST_F(Regame, AnUnansweredOfferIsDeclinedOnce) {
    foldBeforeAFourNine();
    untilVisible("regameButtonTime");
    EXPECT_EQ(textOf("regameButtonTime"), "10");
    // The count starts at 10 and the refusal goes out a second after the ten have passed. The
    // waits below run past the end of the hand to catch a second refusal.
    EXPECT_NEAR(secondsUntilRequest(3210), 11, 0.1);
    EXPECT_FALSE(server().lastRequest(3210)->flag("join"));
    drive().wait(0.6);
    EXPECT_EQ(spriteOf("regameMark2"), "ingame_img_enter_no");
    untilVisible("shade2");
    drive().until([] { return !room().isPlaying; });
    drive().wait(10);
    EXPECT_EQ(server().countOf(3210), 1);
}

TEST_F(Regame, TheOfferEndsAVoteAndAPauseDeclinesIt) {
    foldBeforeAFourNine();
    // The vote is pushed as a raw message before the offer comes. The offer must take it off the
    // screen, and the last line checks that no 3080 was sent for it.
    push(R"({"code":3071,"seat":1})");
    untilVisible("regameButtonTime");
    EXPECT_FALSE(visible("kickAgreeText"));

    drive().pause();
    EXPECT_FALSE(untilRequest(3210).flag("join"));
    drive().resume();
    // Twelve seconds outlast the 11 an unanswered offer takes, so a countdown still running after
    // the pause would show up as a second 3210.
    drive().wait(12);
    EXPECT_EQ(server().countOf(3210), 1);
    EXPECT_EQ(server().countOf(3080), 0);
}

TEST_F(Regame, AFeeThatCannotBePaidIsExplained) {
    foldBeforeAFourNine();
    // A fee equal to all the player holds already counts as too much, so the offer's button gives
    // way to an explanation.
    my().drawJoinAsset = my().asset;
    drive().untilText("보유금액이 부족하여\n구사 재경기에 참여할 수 없습니다.");
    drive().wait(1);
    EXPECT_EQ(spriteOf("regameMark2"), "ingame_img_enter_no");
    EXPECT_FALSE(visible("regameButtonOk"));
}

TEST_F(Regame, AnUnlawfulFeeIsExplained) {
    foldBeforeAFourNine();
    // A negative fee brings up the text on the legal maximum bet, not the one on lack of money.
    my().drawJoinAsset = -1;
    drive().untilText("게임법 시행령이 정한 최대 베팅금액을 초과하여");
    EXPECT_FALSE(visible("regameButtonOk"));
}

class HandEnd : public TableTest {
protected:
    // Money and script must be set before sitting down. The player's 2 with 8 is worth 0 points
    // against 90 and 8, and the steady half bets drive the stake up until nothing is left.
    void loseEverything(std::string_view channel, standin::Money money) {
        account().money = money;
        script().money = {0, 90'000'000, 90'000'000};
        script().usualBet = Bet::Half;
        sit(channel, {{{{2, 8}, {1, 102}, {5, 103}}}});
        playUntilVisible("winner1");
    }
};

TEST_F(HandEnd, ABrokePlayerIsRechargedInTheFirstChannel) {
    loseEverything("twoCard_1", 30'000);
    drive().wait(1.1);
    // 만 is ten thousand, so the plate reads 2,215,000.
    EXPECT_TRUE(visible("winMoneyText1") && textOf("winMoneyText1") == "221만 5000금")
        << "the takings show on the plate";
    EXPECT_TRUE(visible("allinLost2"));
    EXPECT_EQ(textOf("moneyText2"), "0금");
    drive().untilText("무료충전을 받았습니다.\n남은 무료충전 횟수는 19회 입니다.");
    // The recharge is announced first and shows on the panel within the next 0.9 seconds, so the
    // old amount must still stand here.
    EXPECT_NE(textOf("moneyText2"), "100만");
    drive().wait(0.9);
    EXPECT_EQ(textOf("moneyText2"), "100만");
    untilMyTurn();
}

TEST_F(HandEnd, InAHigherChannelTheRechargeEndsTheStay) {
    loseEverything("twoCard_2", 10'000'000);
    drive().untilText("보유금액이 부족하여 방에서 퇴장합니다.");
    EXPECT_NEAR(secondsUntilRequest(3020), 1, 0.1);
    EXPECT_TRUE(my().isFreeChargeButNotEnoughMoney);
    untilScene(SceneId::Lobby);
    // The one 3110 belongs to the hand just lost. A second would mean that the table had asked for
    // another hand before leaving.
    EXPECT_EQ(server().countOf(3110), 1);
}

TEST_F(HandEnd, APauseDuringTheResultDoesNotProlongThatStay) {
    loseEverything("twoCard_2", 10'000'000);
    drive().pause();
    drive().resume();
    // The second is counted from the resume, so the pause must not start the result's longer wait
    // afresh.
    EXPECT_NEAR(secondsUntilRequest(3020), 1, 0.1);
    EXPECT_TRUE(my().isFreeChargeButNotEnoughMoney);
}

TEST_F(HandEnd, WithoutRechargesABrokePlayerLeaves) {
    // With no recharge left, even the first channel shows the player out, with the same text as
    // the higher one.
    account().recharges = 0;
    loseEverything("twoCard_1", 30'000);
    drive().untilText("보유금액이 부족하여 방에서 퇴장합니다.");
    untilScene(SceneId::Lobby);
    EXPECT_EQ(server().countOf(3110), 1);
}

TEST_F(HandEnd, TheDailyLossLimitShowsThePlayerOut) {
    sit("twoCard_2", {{{{2, 8}, {1, 102}, {5, 103}}}});
    playUntilVisible("jokbo2");
    // The block is set once the hands are being shown, so it has to be noticed at the end of this
    // hand.
    my().isBlock = true;
    drive().untilText("설정하신 일일 손실한도 금액을 초과하여\n 게임방에서 퇴장됩니다!");
    EXPECT_NEAR(secondsUntilRequest(3020), 3, 0.1);
    untilScene(SceneId::Lobby);
}

TEST_F(HandEnd, TheBestHandIsCelebratedUnlessItWinsTheJackpot) {
    // 3 with 8 has the highest grade, 1200. It is dealt twice, so that the same hand wins once
    // without and once with the jackpot.
    const Deal best{{{3, 8}, {1, 2}, {5, 6}}};
    sit("twoCard_2", {best, best});
    playUntilVisible("win38");
    drive().wait(0.3);
    EXPECT_TRUE(heard("sound_38") && !heard("sound_gameEnd"));
    untilGone("win38");

    server().tables().jackpots().setPot(standin::Game::TwoCard, 60'000'000'000);
    playUntilVisible("jackpotResult");
    EXPECT_FALSE(visible("win38"));
    // 12억 is 1,200,000,000, a fiftieth of the 60,000,000,000 put in the pot. Only the start is
    // compared, as smaller units may follow.
    EXPECT_THAT(textOf("jackpotWinMoneyText"), testing::StartsWith("12억"));
    untilGone("jackpotResult");
}

}  // namespace
}  // namespace darov
