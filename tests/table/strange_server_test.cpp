/*
 * Speaks for the server by sending raw JSON replies in awkward orders and with odd values, then
 * checks the table and the requests that come back. SetUp logs in and seats the player; deal, bet,
 * result and snapshot each send one reply. The peer keeps requests by code, so a test that counts
 * from a given moment clears them first. The player has seat 3, shown at place 2, and the other
 * player seat 0, shown at place 0. The last two tests use the server of TableTest instead.
 */
#include <fmt/core.h>

#include "core/net/network.h"
#include "core/state/darov.h"
#include "platform/audio/audio.h"
#include "platform/host/text.h"
#include "support/scripted_peer.h"
#include "table/rules/betting_rules.h"
#include "table_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

/// The player in seat 3 and one other in seat 0, with a server that the test speaks for.
class StrangeServer : public TableTest {
protected:
    /// The table that the player enters. A fixture changes it before its SetUp.
    struct Entry {
        std::string_view channel = "twoCard_1";
        int kickVotes = 0;
        /// A hand in its first round, with the player in it.
        bool midHand = false;
    } entry;

    // The peer exists by now, because its member initializer runs when the fixture is constructed,
    // so its port can be given to the login. When the final 1.1 s are over, the ready request that
    // follows the entry is still to come, and some tests depend on that.
    void SetUp() override {
        Darov& darov = Darov::Instance();
        darov.login_server_ip = ScriptedPeer::kIp;
        darov.Login_Server_Port = peer.port();
        my().card_back = 999;
        Network::Instance().RequestLogin();
        drive().wait(0.1);
        // The start-up scenes are not listening yet.
        loadScene(SceneId::Friends);
        say(fmt::format(R"({{"code":3011,"channel":"{}","st":3,"vtc":{},"game":"twoCard","draw_game":"False",
            "ia":777,"rp":"{}","rs":{},"tgm":0,"star":"False","cl":[{},{}]}})",
                        entry.channel, entry.kickVotes, entry.midHand, entry.midHand ? kRoomFirstRound : 0,
                        seat(3, entry.midHand), seat(0, entry.midHand)));
        untilScene(SceneId::Table);
        drive().wait(1.1);
    }

    // The picture number 4040 has no built-in avatar, and hrk 88 falls back to rk 2 for the
    // border. The pl field is spelled out as True or False because snapshot searches for that
    // exact text; a bool formatted by fmt would read false and not be found.
    static std::string seat(int number, bool playing = false) {
        return fmt::format(
            R"({{"st":{},"id":"x","as":500000,"nn":"손님","pn":4040,"vc":"robot","pl":"{}","d":"False",
            "cd":"1,2","if":"False","iai":"False","isb":"False","cs":"False","aic":0,"hrk":88,"rk":2,"vote":"False",
            "dcc":0,"oc":""}})",
            number, playing ? "True" : "False");
    }

    // The 0.05 s give the game time to take in the reply before the test looks at the table or
    // sends another.
    void say(std::string_view reply) {
        peer.reply(reply);
        drive().wait(0.05);
    }

    // The stake of 777 is already paid: each purse is 500000 - 777 = 499223, and the pot is 2 *
    // 777 = 1554. The cards of seat 0 are sent too, and must show neither on the table nor in
    // room().
    void deal() {
        say(R"({"code":3121,"game":"twoCard","draw_game":"False","totalGameMoney":1554,"nextSeat":3,"clients":[
            {"seat":3,"asset":499223,"betting":"True","isFirst":"True","card1":5,"card2":6,"playing":"True"},
            {"seat":0,"asset":499223,"betting":"False","isFirst":"False","card1":3,"card2":8,"playing":"True"}]})");
    }

    // The third id may be a number that is no card. With regame set, the same reply deals two
    // cards, and the third id takes the place of the second.
    void dealThreeCards(bool regame = false, int third = 105) {
        say(fmt::format(
            R"({{"code":3121,"game":"threeCard","draw_game":"{}","totalGameMoney":1554,"nextSeat":3,"clients":[
            {{"seat":3,"asset":9999,"betting":"True","isFirst":"True","card1":5,"card2":6,"card3":{},"playing":"True"}},
            {{"seat":0,"asset":9999,"betting":"False","isFirst":"False","playing":"True"}}]}})",
            regame, third));
    }

    /// Both players are in the hand, and `bettor` has eight seconds left by the server's clock. The player holds 1
    /// and 2, and in a three-card game 2 again.
    void snapshot(int state, int bettor, bool regame = false, std::int64_t ownMoney = 500'000,
                  std::string_view game = kTwoCardGame) {
        // Builds on seat() by replacing exact text, so if the as, cd or pl field is written
        // differently there, the replacement finds nothing and the row silently keeps its old
        // value. With ownMoney 500, seat 3 gets 500 and seat 0 keeps 500000.
        const auto row = [&](int number) {
            const std::string money = fmt::format(R"("as":{})", number == 3 ? ownMoney : 500'000);
            std::string fields = replaceAll(seat(number), R"("as":500000)", money);
            if (game == kThreeCardGame) fields = replaceAll(fields, R"("cd":"1,2")", R"("cd":"1,2,2")");
            return replaceAll(fields, R"("pl":"False")",
                              fmt::format(R"("pl":"True","bst":0,"draw_a":0,"bt":"{}")", number == bettor));
        };
        say(fmt::format(R"({{"code":3051,"game":"{}","draw_game":"{}","draw_49":"False","st":3,"rp":"{}","rs":{},
            "result_time":8000,"goverment_limit":"False","over_betting":"False","tgm":2000,"ca":0,"cl":[{},{}]}})",
                        game, regame, state != kRoomIdle, state, row(3), row(0)));
    }

    // One amount serves as the call, the pot and the bettor's own bet, so bet(0, 4, 5000, 3)
    // leaves a pot of 5000 and a call of 5000. The turn passes to next; with a seat other than 3
    // the player is left waiting.
    void bet(int bettor, int state, std::int64_t amount, int next) {
        say(fmt::format(R"({{"code":3311,"playing":"True","betting":"{}","die":"False","isFirst":"True","first_seat":3,
            "nextBetting":{},"callAsset":{},"totalAsset":{},"over_betting":"False","goverment_limit":"False","clients":[],
            "betted":[{{"seat":{},"bettingState":{},"asset":9,"bettingStageAsset":{},"bettingAsset":{}}}]}})",
                        next == 3, next, amount, amount, bettor, state, amount, amount));
    }

    void lastCard() { say(R"({"code":3124,"nextSeat":3,"clients":[]})"); }

    // One row of a result. The asset is what the seat owns after the hand, and its default is
    // enough to play on, so tests about leaving set their own. A regameFee on the player's row
    // brings up the re-game question.
    struct Outcome {
        int seat;
        std::string_view cards;
        bool win = false;
        std::int64_t asset = 600'000;
        std::int64_t pairBonus = 0;
        bool allin = false;
        bool recharged = false;
        std::int64_t regameFee = 0;
    };

    // The rows are joined by a comma before each one but the first. The short overload below lets
    // seat 3 win with 5 and 6 against the given cards of seat 0.
    void result(const std::vector<Outcome>& outcomes, int recharges = 0, bool blocked = false) {
        std::string rows;
        for (const Outcome& seat : outcomes) {
            rows += fmt::format(
                R"({}{{"st":{},"fc":"{}","as":{},"oa":5,"da":{},"jb":"{}","po":1,"win":"{}","isai":"{}","pl":"True",
                "ja":0,"aic":0,"hrk":0,"rk":0,"draw_a":{},"draw":"False"}})",
                rows.empty() ? "" : ",", seat.seat, seat.recharged, seat.asset, seat.pairBonus, seat.cards, seat.win,
                seat.allin, seat.regameFee);
        }
        say(fmt::format(R"({{"code":3127,"ad":"False","draw_49":"False","cc":{},"block":"{}","vc":0,"cl":[{}]}})",
                        recharges, blocked, rows));
    }
    /// The player wins.
    void result(std::string_view othersCards) { result({{.seat = 3, .cards = "5,6", .win = true}, {0, othersCards}}); }

    ScriptedPeer& peer = launchWithScriptedPeer();
};

TEST_F(StrangeServer, UnknownNumbersFallBackAndOthersCardsStayHidden) {
    EXPECT_TRUE(drive().showsText("777금"));
    EXPECT_EQ(spriteOf("avatar0"), "") << "an avatar without a built-in picture shows nothing";
    EXPECT_EQ(spriteOf("border0"), "ingame_img_rank2");
    EXPECT_FALSE(visible("kickButton") || visible("medal0"));
    say(R"({"code":3041,"seat":0,"chat":1})");
    drive().untilText("반갑다!", 1);
    // Nobody sits in seat 1, so there is no player to ask about.
    say(R"({"code":3071,"seat":1})");
    drive().wait(1);
    EXPECT_FALSE(visible("kickAgreeText"));

    deal();
    untilMyTurn();
    EXPECT_THAT(cardsOf(0), ElementsAre(0));
    EXPECT_EQ(room().users[0]->cardNum, (std::array{0, 0, 0}));
}

TEST_F(StrangeServer, APauseThatAHandEndsBehindAsksForOneHandAfterIt) {
    // The snapshot comes before the pause's ready has gone out, or after.
    for (const double snapshotAfter : {0.5, 1.5}) {
        deal();
        untilMyTurn();
        // Drops the requests of the entry or of the earlier pass, so that the count below belongs
        // to this pause alone.
        peer.clear();
        // The pause clears the table and asks for the next hand; the end that reaches the socket meanwhile, and that
        // the snapshot after the resume cuts short, asks for none of its own.
        drive().pause();
        result("1,2");
        drive().resume();
        drive().wait(snapshotAfter);
        snapshot(kRoomIdle, kNoSeat);
        drive().wait(6);
        EXPECT_EQ(peer.requests(3110).size(), 1) << "a snapshot " << snapshotAfter << " s after the resume";
    }
}

TEST_F(StrangeServer, ThePlayerWaitsAloneUntilSomebodyComes) {
    say(R"({"code":3014,"seat":0,"vote_count":1})");
    EXPECT_TRUE(visible("waiting2") && visible("kickButton") && !visible("userObj0"));
    const auto arrive = [&](int number) {
        say(fmt::format(R"({{"code":3013,"seat":{},"asset":1,"profile":2,"nickname":"새손님","id":"y","voice":"",
            "hrk":1,"rk":3,"aic":51}})",
                        number));
    };
    arrive(0);
    EXPECT_FALSE(visible("waiting2") || visible("waiting0"));
    // High rank 1 has a border of its own and goes before rk 3, whereas the 88 sent by seat() fell
    // back to rk 2.
    EXPECT_EQ(spriteOf("border0"), "ingame_img_highrank1");
    EXPECT_EQ(spriteOf("medal0"), "ingame_icon_medal_2");
    deal();
    // A hand is running now, so the newcomer is marked as waiting, unlike seat 0 above, who came
    // between hands.
    arrive(4);
    EXPECT_TRUE(visible("waiting1"));
}

// The largest 64-bit amount is 9,223,372,036,854,775,807, shown as 922경 3372조 0368억 with the lower
// digits left out. Even after two such bets the pile holds 1000 chips.
TEST_F(StrangeServer, TheLargestBetFillsThePoolAndNoMore) {
    deal();
    untilMyTurn();
    bet(0, 4, std::numeric_limits<std::int64_t>::max(), 3);
    bet(0, 4, std::numeric_limits<std::int64_t>::max(), 0);
    EXPECT_EQ(chipsOnTable(), 1000);
    EXPECT_EQ(textOf("totalMoneyText"), "922경 3372조 0368억");

    // The sweep of so many is still under way when the next hand wants chips.
    result("1,2");
    untilVisible("winner2");
    deal();
    drive().wait(12);
    const auto seen = drive().visibleNodes();
    // Far fewer than the 1000 of the old pile: its chips have been swept away and are not left
    // lying under those of the new hand.
    EXPECT_EQ(std::ranges::count_if(seen, [](const SeenNode& one) { return one.sprite.starts_with("img_chip"); }), 42);
}

TEST_F(StrangeServer, APlayerWithNothingLeftCallsWithoutBeingAsked) {
    deal();
    untilMyTurn();
    bet(3, 4, 100, 0);
    // The reply to the player's own bet names an asset of 9, so the purse is emptied by hand after
    // it. The next turn then has to send the call, 3206, within 0.4 s and without lighting a
    // button.
    my().asset = 0;
    bet(0, 3, 200, 3);
    EXPECT_EQ(litButtons(), "");
    drive().wait(0.4);
    EXPECT_EQ(peer.requests(3206).size(), 1);
}

TEST_F(StrangeServer, WhoIsLeftAloneDuringAResultWaitsOnceItIsOver) {
    deal();
    result("1,2");
    untilVisible("winner2");
    say(R"({"code":3014,"seat":0,"vote_count":0})");
    // The news arrives in the middle of the showdown, and the waiting mark is held back until
    // winner2 has gone.
    EXPECT_FALSE(visible("waiting2"));
    untilGone("winner2");
    EXPECT_TRUE(visible("waiting2"));
}

TEST_F(StrangeServer, ABetMadeForThePlayerEndsTheirTurn) {
    deal();
    untilMyTurn();
    drive().wait(4);
    bet(3, 4, 100, 0);
    EXPECT_EQ(litButtons(), "");
    EXPECT_FALSE(visible("timer2") || visible("turnBorder2"));

    // The first turn's time would have run out half-way through this one.
    bet(0, 3, 200, 3);
    // A whole turn lasts eight seconds, so at 7.7 s nothing may have been sent, and at 8.2 s the
    // 3207 has gone out once.
    drive().wait(7.7);
    EXPECT_EQ(peer.requests(3207).size(), 0);
    drive().wait(0.5);
    EXPECT_EQ(peer.requests(3207).size(), 1);
}

TEST_F(StrangeServer, AnUncalledRaiseIsNotPricedIntoTheNextHand) {
    deal();
    // Leaves a call of 5000 open when the hand ends. In the next hand the call has to read 0
    // again, and half is taken from the new pot: 1554 / 2 = 777.
    bet(0, 4, 5000, 3);
    result("1,2");
    deal();
    untilMyTurn();
    EXPECT_EQ(textOf("callMoneyText"), "0금");
    EXPECT_EQ(textOf("halfMoneyText"), "777금");
}

TEST_F(StrangeServer, AReservedHalfCanBeTakenBackWhenTheCallOutgrowsThePurse) {
    deal();
    untilMyTurn();
    // The turn stays with seat 0, so the player may reserve. Half is affordable at first, with
    // 499223 in the purse; the 900000 that follows is beyond it. The tick can still be taken off,
    // and then the button goes too. When the turn comes, no half is played and the player is
    // asked.
    bet(0, 4, 100, 0);
    drive().tap("halfButtonResv");
    bet(0, 4, 900'000, 0);
    drive().tap("halfButtonResv");
    EXPECT_FALSE(visible("halfButtonResv") || visible("halfResvCheck"));
    bet(0, 5, 900'000, 3);
    EXPECT_EQ(litButtons(), "call die");
}

TEST_F(StrangeServer, AReservedCallIsNotPlayedByThePlayerLeftToOpenTheRound) {
    // A third player, so that the hand goes on without its opener.
    say(R"({"code":3013,"seat":4,"asset":500000,"profile":2,"nickname":"새손님","id":"y","voice":"","hrk":1,"rk":3,
        "aic":0})");
    say(R"({"code":3121,"game":"twoCard","draw_game":"False","totalGameMoney":1554,"nextSeat":0,"clients":[
        {"seat":3,"asset":499223,"betting":"False","isFirst":"False","card1":5,"card2":6,"playing":"True"},
        {"seat":0,"asset":499223,"betting":"True","isFirst":"True","card1":0,"card2":0,"playing":"True"},
        {"seat":4,"asset":499223,"betting":"False","isFirst":"False","card1":0,"card2":0,"playing":"True"}]})");
    untilVisible("callButtonResv");
    drive().tap("callButtonResv");
    ASSERT_TRUE(visible("callResvCheck"));

    // The opener folds before anybody has bet, so the player opens the round, where a call has nothing to match.
    bet(0, table::kStateDie, 0, 3);
    // Longer than the 0.4 s in which a player with an empty purse is seen to call unasked, so an
    // automatic call would have gone out by now.
    drive().wait(0.5);
    EXPECT_THAT(peer.codes(), testing::Not(testing::Contains(3206)));
    EXPECT_EQ(litButtons(), "half die");
}

TEST_F(StrangeServer, AChoiceMadeBeforeItsBubbleIsUpIsStillTicked) {
    // Tells the game that seat 0 has chosen. Sent right after the deal, it arrives before the mark
    // is on the table and has to be remembered until then.
    const auto choose = [&] { say(R"({"code":3128,"seat":0})"); };
    dealThreeCards();
    choose();
    untilVisible("selectMark0");
    EXPECT_EQ(spriteOf("selectMark0"), "ingame_icon_mark");

    dealThreeCards();
    untilVisible("selectMark0");
    EXPECT_NE(spriteOf("selectMark0"), "ingame_icon_mark") << "a new hand";
    // This tick belongs to the first choice. The 3125 that follows at once opens the second, which
    // has to start with an unticked mark although the first was still waiting to be shown.
    choose();
    say(R"({"code":3125})");
    untilVisible("resultCardSelectPop");
    EXPECT_NE(spriteOf("selectMark0"), "ingame_icon_mark") << "the hand's second choice";
}

/// A three-card room's re-game of 5 and 6, whatever it sends as the third id.
class StrangeServerThreeCardRegame : public StrangeServer, public testing::WithParamInterface<int> {};

TEST_P(StrangeServerThreeCardRegame, DealsTwoCardsAndSqueezesTheThirdId) {
    const int third = GetParam();
    dealThreeCards(true, third);
    untilOffered("hiddenCardCover");
    EXPECT_THAT(cardsOf(0), ElementsAre(0, 0));
    // For 105 and 6 the id itself is seen under the cover. For 0 both arms give 0, which is a card
    // drawn face down.
    EXPECT_THAT(cardsOf(2), ElementsAre(5, isCard(third) ? third : 0)) << "the second card under the cover";
    EXPECT_FALSE(visible("firstCardSelectPop"));
    drive().tap("hiddenCardCover");
    drive().wait(1.5);
    EXPECT_THAT(cardsOf(2), ElementsAre(5, isCard(third) ? third : 0));
    EXPECT_EQ(spriteOf("litRow"), "ingame_txt_board_1_on") << "the first two cards";

    // Only a third card of the fifth month makes a pair that the player can see.
    EXPECT_EQ(visible("madePair"), third == 105);
    EXPECT_EQ(heard("sound_cardLight"), third == 105);
}

INSTANTIATE_TEST_SUITE_P(ThirdIds, StrangeServerThreeCardRegame, testing::Values(105, 6, 0));

TEST_F(StrangeServer, AThreeCardRegameIsRedrawnWithTwoCards) {
    // The row carries three ids, 1, 2 and 2, so it is the re-game flag that limits the drawing to
    // two cards.
    snapshot(kRoomSecondRound, 0, true, 500'000, kThreeCardGame);
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 2));
    EXPECT_THAT(cardsOf(0), ElementsAre(0, 0));
}

TEST_F(StrangeServer, UncoveringTheLastCardLeavesAnotherPlayersCountdownRunning) {
    deal();
    untilMyTurn();
    bet(3, 4, 100, 0);
    say(R"({"code":3124,"nextSeat":0,"clients":[{"seat":0,"asset":9,"betting":"True","isFirst":"False"},
        {"seat":3,"asset":9,"betting":"False","isFirst":"True"}]})");
    untilVisible("timer0");
    drive().wait(1.2);
    // Read 1.2 s after the timer appears and again 0.6 s after the tap. Both moments fall in the
    // same counted second, so the digit stays 4, and the timer and border must not vanish together
    // with the cover.
    EXPECT_EQ(textOf("timer0"), "4");
    drive().tap("hiddenCardCover");
    drive().wait(0.6);
    EXPECT_TRUE(visible("timer0") && visible("turnBorder0"));
    EXPECT_EQ(textOf("timer0"), "4");
}

TEST_F(StrangeServer, AnEarlyUncoverLeavesTheNextPlayerTheWholeTurnOfTheSqueeze) {
    deal();
    untilMyTurn();
    bet(3, 4, 100, 0);
    say(R"({"code":3124,"nextSeat":0,"clients":[{"seat":0,"asset":9,"betting":"True","isFirst":"False"},
        {"seat":3,"asset":9,"betting":"False","isFirst":"True"}]})");
    untilOffered("hiddenCardCover");
    // Taken before the tap, so the span runs from the uncovering to the end of the next player's
    // timer. It has to come to about 13.5 s although the cover was opened as soon as it was
    // offered.
    const double squeezed = host().time();
    drive().tap("hiddenCardCover");
    untilVisible("timer0");
    untilGone("timer0");
    EXPECT_NEAR(host().time() - squeezed, 13.5, 0.2);
}

TEST_F(StrangeServer, AnOwnCardThatIsNoCardIsDrawnFaceDownAndPlayedOn) {
    say(R"({"code":3121,"game":"twoCard","draw_game":"False","totalGameMoney":1554,"nextSeat":3,"clients":[
        {"seat":3,"asset":499223,"betting":"True","isFirst":"True","card1":42,"card2":6,"playing":"True"},
        {"seat":0,"asset":499223,"betting":"False","isFirst":"False","playing":"True"}]})");
    untilMyTurn();
    EXPECT_THAT(cardsOf(2), ElementsAre(0));
    drive().tap("exitButton");
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re") << "a hand to finish";
    EXPECT_TRUE(peer.requests(3020).empty());

    // The turn runs out: the player folds, and then leaves as reserved.
    drive().wait(8.5);
    ASSERT_EQ(peer.requests(3207).size(), 1);
    bet(3, 6, 0, 0);
    drive().wait(1);
    EXPECT_EQ(peer.requests(3020).size(), 1);
}

TEST_F(StrangeServer, AHandThatIsOverJudgesWhoCanNoLongerPay) {
    deal();
    result("1,2");
    untilVisible("winner2");
    peer.clear();
    // The 500 left are less than the stake of 777. As this hand is already over, the player leaves
    // without waiting for another result and asks for no new hand.
    snapshot(kRoomHandOver, kNoSeat, false, 500);
    drive().wait(4);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty());
}

TEST_F(StrangeServer, ADailyLossBlockLeavesThoughAPauseCutsTheShowdown) {
    deal();
    untilMyTurn();
    // The last argument sets the daily loss block. The pause comes before the showdown can finish,
    // so the leave request has to go out during the pause, and neither the resume nor the snapshot
    // may send it again.
    result({{.seat = 3, .cards = "5,6"}, {.seat = 0, .cards = "1,2", .win = true}}, 0, true);
    drive().pause();
    drive().wait(0.1);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    drive().resume();
    snapshot(kRoomIdle, kNoSeat);
    drive().wait(5);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty());
}

TEST_F(StrangeServer, AReadyThatComesDueWhileAChangeIsUnansweredGoesOut) {
    // The change stays unanswered until the 3032 below, and the ready comes due in between. It
    // goes out on time, and the refusal must not send it a second time.
    drive().tap("roomChangeButton");
    EXPECT_EQ(peer.requests(3030).size(), 1);
    drive().wait(2.5);
    EXPECT_EQ(peer.requests(3110).size(), 1);
    say(R"({"code":3032})");
    drive().wait(1);
    EXPECT_EQ(peer.requests(3110).size(), 1);
}

TEST_F(StrangeServer, ARefusedChangeEndsTheLeaveThatCrossedIt) {
    drive().tap("roomChangeButton");
    drive().tap("exitButton");
    drive().wait(2.5);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty()) << "on the way out";

    // The refusal ends the pending leave as well. The ready that was held back goes out, and the
    // exit button works again: its next tap sends a second 3020, which it would not do while the
    // first was still pending.
    say(R"({"code":3032})");
    EXPECT_EQ(peer.requests(3110).size(), 1) << "the ready that came due meanwhile";
    drive().tap("exitButton");
    EXPECT_EQ(peer.requests(3020).size(), 2);
}

TEST_F(StrangeServer, OneLeaveRequestCrossesAChangeOfTablesOnce) {
    drive().tap("roomChangeButton");
    drive().tap("exitButton");
    ASSERT_EQ(peer.requests(3020).size(), 1);

    // The server seats the player at another table, and answers the leave request there.
    say(R"({"code":3011,"channel":"twoCard_1","st":3,"vtc":0,"game":"twoCard","draw_game":"False","ia":777,
        "rp":"False","rs":0,"tgm":0,"star":"False","cl":[]})");
    drive().wait(0.5);
    // The leave request made at the old table is still unanswered, so this tap sends nothing and
    // no ready goes out either. The 3021 below answers that one request and leads to the lobby.
    drive().tap("exitButton");
    drive().wait(3);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty());
    say(R"({"code":3021,"asset":1})");
    untilScene(SceneId::Lobby);
}

TEST_F(StrangeServer, TheWinnersGlowIsTheBigOneWhenThePotIsBig) {
    deal();
    untilMyTurn();
    // An amount of 30 million is enough to bring up bigPot, and the glow at the end of the hand
    // has to follow suit.
    bet(3, 4, 30'000'000, 0);
    untilVisible("bigPot");
    result("1,2");
    untilVisible("winner2");
    EXPECT_TRUE(visible("bigWin2"));
    EXPECT_FALSE(visible("winGlow2"));
}

TEST_F(StrangeServer, ABrokeAllinLoserWhoPaidAPairBonusShowsBothMarks) {
    deal();
    // Seat 0 loses its last money but holds a pair, 3 and 103, so the all-in mark and the bonus
    // mark are both due at its place.
    result({{.seat = 3, .cards = "5,6", .win = true},
            {.seat = 0, .cards = "3,103", .asset = 0, .pairBonus = 7770, .allin = true}});
    untilVisible("winner2");
    drive().wait(0.3);
    EXPECT_TRUE(visible("allinLost0") && visible("pairBonus0"));
    EXPECT_EQ(spriteOf("pairBonus0"), "ingame_img_ad");
}

TEST_F(StrangeServer, TooLittleLeftInARunningHandMeansLeavingAfterIt) {
    deal();
    result("1,2");
    untilVisible("winner2");
    // The snapshot breaks into the showdown with a new hand already running and 500 in the purse,
    // less than the stake of 777. The decision to leave waits for the result of that hand, because
    // winning it can fill the purse again.
    snapshot(kRoomFirstRound, 0, false, 500);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit") << "judged once the hand is over";
    result({{.seat = 3, .cards = "1,2", .asset = 500}, {.seat = 0, .cards = "5,6", .win = true}});
    untilVisible("winner0");
    EXPECT_TRUE(peer.requests(3020).empty());
    drive().wait(6);
    EXPECT_EQ(peer.requests(3020).size(), 1);
}

TEST_F(StrangeServer, APauseInAHandDoesNotSendAReservedExit) {
    deal();
    result("1,2");
    untilVisible("winner2");
    // A snapshot overtakes the result, and the next hand runs.
    snapshot(kRoomFirstRound, 0);
    drive().tap("exitButton");
    ASSERT_EQ(spriteOf("exitButton"), "ingame_btn_exit_re");
    // A pause does send the leave request when a result has blocked the player. Here a hand is in
    // progress, so the exit stays reserved.
    drive().pause();
    drive().wait(0.1);
    EXPECT_TRUE(peer.requests(3020).empty()) << "the hand is still running";
}

TEST_F(StrangeServer, WhoHasAskedToLeaveAsksForNoMoreHands) {
    deal();
    result("1,2");
    // Set by hand, since this result carries no block. The notice comes up before the leave
    // request goes out, so clearing the peer at the notice does not lose the 3020 that is counted
    // below.
    my().isBlock = true;
    drive().untilText("설정하신 일일 손실한도 금액을 초과하여\n 게임방에서 퇴장됩니다!");
    peer.clear();
    drive().pause();
    drive().resume();
    drive().wait(4);
    EXPECT_TRUE(peer.requests(3110).empty());
    EXPECT_EQ(peer.requests(3020).size(), 1);
}

TEST_F(StrangeServer, LittleLeftInARunningHandIsNoReasonToLeaveAfterWinningIt) {
    deal();
    result("1,2");
    untilVisible("winner2");
    snapshot(kRoomFirstRound, 0, false, 500);
    result("1,2");
    untilVisible("winner2");
    drive().wait(6);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
    EXPECT_TRUE(peer.requests(3020).empty()) << "won 600000";
}

/// The player may still propose to vote somebody out.
class StrangeServerWithAKickVote : public StrangeServer {
protected:
    // The entry has to be changed first, because the base SetUp writes it into the 3011 reply; a
    // change made afterwards would have no effect on the table.
    void SetUp() override {
        entry.kickVotes = 1;
        StrangeServer::SetUp();
    }
};

TEST_F(StrangeServerWithAKickVote, TheRegameQuestionClosesTheKickChooser) {
    deal();
    drive().tap("kickButton");
    untilVisible("kickOkButton");
    // The fee of 100 on the player's row brings up the re-game question while the kick chooser is
    // still open. The extra second gives the chooser time to close.
    result({{.seat = 3, .cards = "5,6", .regameFee = 100}, {0, "1,2"}});
    untilOffered("regameButtonOk");
    drive().wait(1);
    EXPECT_FALSE(visible("kickOkButton"));
}

/// A higher channel, where a free recharge is too little to play on with.
class StrangeServerInChannel2 : public StrangeServer {
protected:
    void SetUp() override {
        entry.channel = "twoCard_2";
        my().recharge = 5;
        StrangeServer::SetUp();
    }

    // The 4 is one less than the five recharges set in SetUp, as after using one. Pass false for
    // untilTold when a pause or a snapshot is meant to come before the notice; waiting for the
    // text would let that moment go by.
    void loseAndBeRecharged(bool untilTold = true) {
        result({{.seat = 3, .cards = "5,6", .asset = 1'000'000, .recharged = true},
                {.seat = 0, .cards = "1,2", .win = true}},
               4);
        if (untilTold) drive().untilText("보유금액이 부족하여 방에서 퇴장합니다.");
    }
};

TEST_F(StrangeServerInChannel2, ARechargeLeavesOnceWhateverPausesFollow) {
    deal();
    untilMyTurn();
    loseAndBeRecharged();
    drive().wait(1.1);
    ASSERT_EQ(peer.requests(3020).size(), 1);
    drive().pause();
    drive().resume();
    drive().wait(6);
    EXPECT_EQ(peer.requests(3020).size(), 1);
}

TEST_F(StrangeServerInChannel2, ARechargeLeavesThoughASnapshotCutsItsResultShort) {
    deal();
    loseAndBeRecharged(false);
    untilVisible("winner0");
    snapshot(kRoomIdle, kNoSeat);
    drive().wait(6);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(my().isFreeChargeButNotEnoughMoney);
}

TEST_F(StrangeServerInChannel2, ARechargeLeavesThoughItsResultCameDuringAPause) {
    deal();
    untilMyTurn();
    drive().pause();
    loseAndBeRecharged(false);
    drive().resume();
    drive().wait(0.5);
    // An idle snapshot after a pause otherwise leads to a ready for the next hand, as
    // APauseThatAHandEndsBehindAsksForOneHandAfterIt counts. Here the leave has to take its place.
    snapshot(kRoomIdle, kNoSeat);
    drive().wait(6);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty());
}

TEST_F(StrangeServerInChannel2, ARechargeInTheFirstHandLeavesFromItsEndAlone) {
    // The ready that follows the entry has not come due yet when SetUp returns. With the requests
    // cleared here, finding no 3110 at the end also shows that the deal cancelled that ready.
    peer.clear();
    deal();
    loseAndBeRecharged();
    drive().wait(6);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_TRUE(peer.requests(3110).empty());
    EXPECT_TRUE(my().isFreeChargeButNotEnoughMoney);
}

/// Entered in the middle of a hand that the player is dealt into.
class StrangeServerMidHand : public StrangeServer {
protected:
    void SetUp() override {
        entry.midHand = true;
        StrangeServer::SetUp();
    }
};

// A player dealt in while seated has to finish the hand, but one who enters in the middle of it
// may go: the request leaves at once and the button does not change to its reserved look.
TEST_F(StrangeServerMidHand, ATableIsEnteredFreeToLeave) {
    EXPECT_THAT(cardsOf(2), ElementsAre(1));
    drive().tap("exitButton");
    drive().wait(0.1);
    EXPECT_EQ(peer.requests(3020).size(), 1);
    EXPECT_EQ(spriteOf("exitButton"), "ingame_btn_exit");
}

TEST_F(StrangeServer, ALastCardThatOvertakesTheFirstDealWaitsForIt) {
    deal();
    // Arrives 0.05 s after the deal, while the first cards are still on their way. At about 0.9 s
    // the 5 lies alone; the 6 follows once that deal is done, under its cover.
    lastCard();
    drive().wait(0.9);
    EXPECT_THAT(cardsOf(2), ElementsAre(5));
    untilOffered("hiddenCardCover");
    EXPECT_THAT(cardsOf(2), ElementsAre(5, 6));
    EXPECT_THAT(cardsOf(0), ElementsAre(0, 0));
}

TEST_F(StrangeServer, ASnapshotShowsAsManyCardsAsAreOut) {
    // Each of these snapshots carries the cards 1 and 2. The state and the re-game flag decide how
    // many are drawn: one in a first round, two in a re-game or once the hand is over.
    snapshot(kRoomFirstRound, 0);
    EXPECT_THAT(cardsOf(2), ElementsAre(1));
    snapshot(kRoomFirstRound, 3, true);
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 2)) << "a re-game is dealt whole";
    EXPECT_EQ(litButtons(), "half quarter call die");

    snapshot(kRoomHandOver, kNoSeat);
    EXPECT_THAT(cardsOf(2), ElementsAre(1, 2));
    EXPECT_THAT(cardsOf(0), ElementsAre(0, 0));
    EXPECT_EQ(litButtons(), "");
    result("1,2");
    untilVisible("winner2");
}

TEST_F(StrangeServer, RepliesOutOfOrderLeaveTheTablePlayable) {
    // Some of these do not fit the table at all: a turn for seat 7, where nobody sits, a hand of a
    // single card, and the choices of a three-card game in a two-card one.
    const std::vector<std::function<void()>> replies{
        [&] { deal(); },
        [&] { lastCard(); },
        [&] { bet(0, 6, 0, 3); },
        [&] { bet(3, 5, 10, 7); },
        [&] { result("1"); },
        [&] { result("1,2"); },
        [&] { say(R"({"code":3125})"); },
        [&] { say(R"({"code":3128,"seat":0})"); },
        [&] { say(R"({"code":3123,"clients":[]})"); },
        [&] { say(R"({"code":3211,"seat":0,"join":"True","betting_asset":1,"total_asset":2,"asset":3})"); },
    };
    // The fixed seed keeps the order of replies the same from run to run, so a failing round,
    // whose number the checks print, can be reached again.
    Random random(7);
    for (int round = 0; round < 40; ++round) {
        for (int count = 0; count < 6; ++count) {
            random.pick(replies)();
            // About seven in ten replies are followed by the next with no more than the 0.05 s of
            // say() between them; the others leave up to three seconds, so that animations are
            // caught part-way.
            drive().wait(random.chance(0.7f) ? 0 : random.real(0, 3));
        }
        // Whatever came before, a fresh deal has to lead to the same first round: the own 5 open,
        // one face-down card for seat 0 and no remains of a showdown. ASSERT ends the test at the
        // first failure, because later rounds would go on from the same spoilt table.
        deal();
        drive().wait(2);
        ASSERT_EQ(litButtons(), "half die") << round;
        ASSERT_THAT(cardsOf(2), ElementsAre(5)) << round;
        ASSERT_THAT(cardsOf(0), ElementsAre(0)) << round;
        ASSERT_FALSE(visible("hiddenCardCover") || visible("winner2") || visible("jokbo0")) << round;
    }
}

TEST_F(StrangeServer, ASecondResultReplacesTheShowdownOfTheFirst) {
    deal();
    untilMyTurn();
    result("1,2");
    // Short enough that the first showdown has not paid out yet. Six seconds after the second one
    // appears, the money sound has been heard once in total.
    drive().wait(0.1);
    result("7,107");
    untilVisible("winner2");
    EXPECT_THAT(cardsOf(0), ElementsAre(7, 107));
    EXPECT_FALSE(heardLike("/jokbo/point90"));
    drive().wait(6);
    EXPECT_EQ(std::ranges::count(host().audio().history(), "sound_moneyGet"), 1);
}

TEST_F(StrangeServer, KeepAlivesAndSnapshotRequestsRepeat) {
    peer.clear();
    drive().pause();
    drive().resume();
    // The test sends no 3051, so the snapshot request stays unanswered and is repeated. Six in
    // 10.1 s fit one at the resume and one every two seconds; the two keep-alives fit one every
    // five.
    drive().wait(10.1);
    EXPECT_EQ(peer.requests(0).size(), 2);
    EXPECT_EQ(peer.requests(3050).size(), 6);
}

TEST_F(StrangeServer, ALostLinkIsTriedTwentyTimes) {
    // Refusing has to come before the drop, or the first attempt to reconnect could succeed.
    peer.refuse();
    peer.drop();
    drive().untilText("네트워크 연결이 끊어졌습니다.\n다시 로그인합니다.");
    const double lost = host().time();
    drive().untilText("네트워크에 연결할 수 없습니다.\n나중에 다시 시도해 주세요.", 60);
    EXPECT_NEAR(host().time() - lost, 43, 1);

    // The peer would accept again from here on, but the count stays at the one connection made at
    // the start. After its last attempt the game rests on the notice until the player taps the
    // exit button.
    peer.refuse(false);
    drive().wait(30);
    EXPECT_EQ(peer.connections(), 1);
    EXPECT_TRUE(visible("noticePopUpText"));
    drive().tap("exitButton");
    untilScene(SceneId::Splash);
}

TEST_F(TableTest, ANewTableShowsNothingOfTheLast) {
    script().joinMidHand = true;
    enterLobby();
    // Values as a former table might leave them, planted between the lobby and the new table. If
    // entering did not reset them, the call would read 5000 and the turn would look like the
    // player's.
    room().callMoney = 5000;
    room().nextBettingNum = 0;
    my().isBetting = true;
    sit("twoCard_2");
    EXPECT_EQ(textOf("callMoneyText"), "0금");
    EXPECT_FALSE(visible("turnBorder2") || heard("sound_myTurn"));
}

TEST_F(TableTest, ALostLinkThatComesBackLeadsToTheLobby) {
    sit("twoCard_2");
    untilMyTurn();
    // The link falls during the player's own turn. Back in the lobby, the purse has to equal the
    // server's account, whatever the table showed when the link was lost.
    server().dropLink();
    untilScene(SceneId::Lobby);
    EXPECT_EQ(my().asset, account().money);
}

}  // namespace
}  // namespace darov
