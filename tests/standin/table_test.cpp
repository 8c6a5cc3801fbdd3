#include "standin/table_guest.h"

namespace darov::standin {
namespace {

using enum Bet;

constexpr Money kStart = 30'000'000;

class StandInTable : public TableGuest {
protected:
    StandInTable() { script() = TableScript::calm(2); }

    // Deals queue up in the order they are stacked, so two calls in a row prepare a hand and the
    // re-game after it.
    void stack(const PerSeat<std::vector<int>>& cards) { script().deals.push_back(cards); }

    Json playHand(const PerSeat<std::vector<int>>& cards) {
        stack(cards);
        start();
        return playToTheEnd();
    }

    // Uses tell and await instead of ask, because ask returns whichever message comes next, and in
    // a running hand that can be one about the play.
    Json snapshot() {
        tell(3050);
        return await(3051);
    }

    double secondsUntil(int code) {
        const DateTime from = time;
        await(code);
        return time.secondsSince(from);
    }
};

TEST_F(StandInTable, EntryIsGrantedOrRefused) {
    const auto room = [](const char* hash, const char* channel, const char* password = "") {
        return Members{{"hash", hash}, {"channel", channel}, {"password", password}};
    };
    const auto create = [](const char* name, const char* password, const char* type) {
        return Members{{"channel", "threeCard_6"}, {"roomname", name}, {"password", password}, {"type", type}};
    };
    // Each row sets the wallet, sends one request and names the reply. Rows come in pairs around a
    // limit: threeCard_2 admits 10,000,000 and refuses 9,999,999, and room5 admits a player with
    // no money and 2 star chips but refuses 30,000,000 with 1 chip. A wrong password, a room asked
    // for under another channel and a room that is gone have codes of their own: 3424, 3423 and
    // 3425. A blank name or a password with a letter is refused with 3412.
    const struct {
        int request;
        Members members;
        int reply;
        Money money = kStart;
        Money starChips = 2;
    } cases[] = {
        {3010, {{"channel", "threeCard_2"}}, 3011, 10'000'000},
        {3010, {{"channel", "threeCard_2"}}, 3012, 9'999'999},
        {3010, {{"channel", "twoCard_1"}}, 3012, 100'000'001},
        {3010, {{"channel", "twoCard_6"}}, 3012},
        {3010, {{"channel", "twoCard_0"}}, 3012},
        {3420, room("room1", "twoCard_6"), 3011},
        {3420, room("room1", "twoCard_6"), 3422, 999'999},
        {3420, room("room3", "twoCard_6", "1234"), 3011},
        {3420, room("room3", "twoCard_6", "*"), 3424},
        {3420, room("room4", "threeCard_6"), 3423},
        {3420, room("room5", "twoCard_6"), 3011, 0},
        {3420, room("room5", "twoCard_6"), 3422, kStart, 1},
        {3420, room("gone", "twoCard_6"), 3425},
        {3410, create("우리 방", "12", "coin"), 3011},
        {3410, create("우리 방", "", "gold"), 3412, 999'999},
        {3410, create(" ", "", "gold"), 3412},
        {3410, create("우리 방", "1a", "gold"), 3412},
    };
    for (const auto& each : cases) {
        account().money = each.money;
        account().starChips = each.starChips;
        EXPECT_EQ(codeFor(each.request, each.members), each.reply) << Json(each.members);
        // A granted entry leaves the player seated, so the seat is given up before the next row,
        // which has to start from outside a table.
        if (each.reply == 3011) EXPECT_EQ(codeFor(3020), 3021);
    }
    // 1234 is the password that opened room3 above, so the room list must not give it away to a
    // player who only browses.
    for (const Json rooms = ask(2020)["rooms"]; const Json& row : rooms) EXPECT_NE(row["password"], "1234");
}

TEST_F(StandInTable, ANewRoomFillsUpAndPlaysForStarChips) {
    const Json entry = ask(3410, {{"channel", "twoCard_6"}, {"roomname", "방"}, {"type", "coin"}});
    EXPECT_EQ(entry["cl"].size(), 1);
    EXPECT_EQ(entry["cl"][0]["as"], 500);
    // The entry lists a single seat, so the hand has to wait until 3013 announces company.
    await(3013);

    EXPECT_EQ(seatIn(playHand({{{1, 2}, {5, 6}, {102, 8}}})["cl"], 0)["oa"], 4);
    EXPECT_EQ(codeFor(3030), 3032);
    EXPECT_EQ(ask(3020)["asset"], kStart);
    // The stake here is star chips: 500 at entry plus the 4 won make 504, while the money and the
    // day's money change stay as they were.
    EXPECT_EQ(account().starChips, 504);
    EXPECT_EQ(account().moneyChangeToday, 0);
    // The player has already left, so leaving a second time gets no answer and is recorded as a
    // breach.
    tell(3020);
    EXPECT_TRUE(listen(1).empty());
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3020));
}

TEST_F(StandInTable, AWinWithADdaengCollectsTheBonusAndCounts) {
    sit("twoCard_1");
    // Nothing is dealt before the ready, which comes 3 s after the table is drawn.
    EXPECT_TRUE(listen(3).empty());
    const Json result = playHand({{{10, 110}, {1, 2}, {5, 6}}});

    EXPECT_EQ(seatIn(result["cl"], 1)["da"], 100'000);
    EXPECT_EQ(seatIn(result["cl"], 1)["jb"], "1,2");
    // Seat 1 pays a bonus of 100,000 on top of its bets. If seat 2 pays the same, that is 200,000
    // of the 250,000, and the other 50,000 is two lost stakes of 25,000.
    EXPECT_EQ(seatIn(result["cl"], 0)["oa"], 250'000);
    EXPECT_EQ(account().money, kStart + 250'000);
    EXPECT_EQ(account().twoCard.wins, 8);
    EXPECT_EQ(account().missions[0].progress, 1);
    const Json information = ask(3015, {{"seat", "0"}});
    // This total spans both games: 8 two-card wins, the new one included, and the 2 three-card
    // wins the player came with.
    EXPECT_EQ(information["totalScoreWin"], 10);
    EXPECT_EQ(information["scoreWin_room"], 1);
    EXPECT_EQ(information["todayMoneyChange"], 250'000);

    // An early ready does not cut the showdown of three hands short.
    tell(3110);
    EXPECT_GT(secondsUntil(3121), 8);
}

TEST_F(StandInTable, ThreeCardChoicesAreCheckedAndTheChosenPairPlays) {
    sit("threeCard_1");
    stack({{{1, 101, 5}, {2, 6, 7}, {102, 105, 110}}});
    start();
    // Card 5 is the third of the hand and is refused here, which accounts for the single 3122
    // among the breaches. Card 101 is then accepted and shown as the open card.
    tell(3122, {{"card", "5"}});
    tell(3122, {{"card", "101"}});
    EXPECT_EQ(seatIn(await(3123)["clients"], 0)["openCard"], 101);
    bet(Half);
    bet(Check);
    await(3125);
    // The first pair is not in the hand and the second names one card twice, so both are breaches.
    // The third is valid and deliberately poor: 101 and 5 make 6 points, although 1 and 101 would
    // have been a pair. Seat 1 wins with 2 and 7, which shows that the table plays the chosen
    // cards and does not look for better ones.
    tell(3126, {{"card1", "3"}, {"card2", "8"}});
    tell(3126, {{"card1", "1"}, {"card2", "1"}});
    tell(3126, {{"card1", "101"}, {"card2", "5"}});

    const Json result = await(3127);
    EXPECT_EQ(seatIn(result["cl"], 0)["po"], 6);
    EXPECT_EQ(seatIn(result["cl"], 1)["jb"], "2,7");
    EXPECT_EQ(seatIn(result["cl"], 1)["win"], true);
    // The winner of the last hand, seat 1, opens the next one.
    EXPECT_EQ(start()["nextSeat"], 1);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3122, 3126, 3126));
}

TEST_F(StandInTable, ASilentPlayerIsActedForOnlyAfterTheClientWouldHave) {
    sit("threeCard_1");
    start();
    EXPECT_GT(secondsUntil(3123), 13);
    const DateTime turn = time;
    const Json folded = await(3311);
    EXPECT_GT(time.secondsSince(turn), 9);
    EXPECT_EQ(folded["die"], true);
    EXPECT_EQ(folded["first_seat"], 1);
}

TEST_F(StandInTable, ATieIsPlayedOffForTheSamePotWithTheThirdCardOfTheRoom) {
    sit("threeCard_1");
    // Seats 0 and 1 both hold a 1 and a 2, so they tie, and seat 2 is out of the re-game. A tie
    // counts as neither a win nor a loss, so the score is unchanged.
    const Json draw = playHand({{{1, 2, 5}, {101, 102, 6}, {7, 8, 110}}});
    EXPECT_EQ(seatIn(draw["cl"], 1)["draw"], true);
    EXPECT_EQ(seatIn(draw["cl"], 2)["draw"], false);
    EXPECT_EQ(account().threeCard, (Score{2, 4}));

    // 갑오 against six points, dealt as a three-card game with the third card.
    stack({{{2, 7, 4}, {5, 6, 10}}});
    const Json deal = start();
    EXPECT_EQ(deal["game"], "threeCard");
    EXPECT_EQ(deal["draw_game"], true);
    EXPECT_EQ(deal["totalGameMoney"], 75'000);
    EXPECT_EQ(deal["clients"].size(), 2);
    EXPECT_EQ(seatIn(deal["clients"], 0)["card3"], 4);
    playToTheEnd();
    // The pot of 75,000 is carried over and won whole. The player had put 25,000 of it in, so the
    // gain is 50,000.
    EXPECT_EQ(account().money, kStart + 50'000);
    EXPECT_EQ(account().threeCard.wins, 3);

    // Another tie, whose re-game comes as a two-card deal with no third card.
    EXPECT_EQ(seatIn(playHand({{{1, 2, 5}, {101, 102, 6}, {7, 8, 110}}})["cl"], 1)["draw"], true);
    stack({{{2, 7}, {5, 6}}});
    const Json twoCards = start();
    EXPECT_EQ(twoCards["game"], "twoCard");
    EXPECT_EQ(twoCards["draw_game"], true);
    EXPECT_FALSE(seatIn(twoCards["clients"], 0).contains("card3"));
    playToTheEnd();
}

TEST_F(StandInTable, AfterFourNineWhoeverFoldedMayBuyBackIn) {
    sit("twoCard_1");
    for (const std::string answer : {"True", "False", ""}) {
        SCOPED_TRACE(answer);
        // Seat 1 gets the 4 and 9 that force a re-game. The second deal is for that re-game, where
        // 2 and 7 give the player the best hand if they buy back in.
        stack({{{5, 6}, {104, 9}, {1, 2}}});
        stack({{{2, 7}, {5, 6}, {102, 8}}});
        start();
        const Money before = account().money;
        bet(Die);
        const Json draw = await(3127);
        EXPECT_EQ(draw["draw_49"], true);
        const Money potSize = pot(table().betting);
        EXPECT_EQ(seatIn(draw["cl"], 0)["draw_a"], potSize / 2);

        tell(3110);
        // The offer stays open for more than 18 seconds, and an early ready does not shorten it.
        // With no answer at all it lapses, which counts as a refusal.
        EXPECT_TRUE(listen(18).empty());
        if (!answer.empty()) tell(3210, {{"join", answer}});
        EXPECT_EQ(await(3211)["join"], answer == "True");
        await(3121);
        playToTheEnd();
        // Buying in costs half the pot and wins the pot with that half added. With a pot of
        // 100,000 the player pays 50,000 and collects 150,000, ending 100,000 up.
        EXPECT_EQ(account().money, before + (answer == "True" ? potSize : 0));
    }
}

TEST_F(StandInTable, AShortAllInWinsOnlyTheMainPot) {
    account().money = 20'000;
    script().money = {0, 1'000'000, 1'000'000};
    script().bets[1] = {Half};
    sit("twoCard_1");
    // The player is all in for 20,000, so the main pot is three times that, 60,000. Seats 1 and 2
    // each put in 45,000, and the 25,000 apiece above the player's stake forms a side pot of
    // 50,000. Seat 1 has the better of those two hands and ends 5,000 up, while seat 2 is down
    // 45,000.
    const Json result = playHand({{{9, 109}, {1, 2}, {5, 6}}});

    EXPECT_EQ(seatIn(result["cl"], 0)["isai"], true);
    EXPECT_EQ(account().money, 60'000);
    EXPECT_EQ(seatIn(result["cl"], 1)["as"], 1'005'000);
    EXPECT_EQ(seatIn(result["cl"], 2)["as"], 955'000);
}

TEST_F(StandInTable, ABrokePlayerIsRechargedWhileRechargesLast) {
    account().recharges = 1;
    sit("twoCard_1");
    for (const bool recharged : {true, false}) {
        // Set again for each round, because the recharge of the first leaves 1,000,000, too much
        // to lose in one hand. With no recharge left, the next ready is answered by removal from
        // the table.
        account().money = 20'000;
        const Json own = seatIn(playHand({{{5, 6}, {1, 2}, {102, 8}}})["cl"], 0);
        EXPECT_EQ(own["fc"], recharged);
        EXPECT_EQ(own["as"], recharged ? 1'000'000 : 0);
    }
    tell(3110);
    EXPECT_EQ(await(3021)["asset"], 0);
}

TEST_F(StandInTable, ABrokeOpponentEarnsAMedalAndIsReplaced) {
    // After an ante of 10,000 seat 1 has 5,000 left, too little for a bet of half the pot, so the
    // hand takes everything it has.
    script().money[1] = 15'000;
    sit("twoCard_1");
    EXPECT_EQ(seatIn(playHand({{{1, 2}, {5, 6}, {102, 8}}})["cl"], 0)["aic"], 1);
    EXPECT_EQ(account().allIns, 1);
    EXPECT_GT(secondsUntil(3014), 8);
    EXPECT_EQ(await(3013)["seat"], 1);
}

TEST_F(StandInTable, TheBestHandTakesFromAnOpenJackpotAndNoWalletWraps) {
    Jackpots& jackpots = standIn->tables().jackpots();
    account().money = 10'000'000;
    sit("twoCard_2");
    EXPECT_EQ(ask(5020)["jackpot"], false);
    EXPECT_EQ(seatIn(playHand({{{3, 8}}})["cl"], 0)["ja"], 0);

    jackpots.setPot(Game::TwoCard, 100'000'000'000);
    account().money = kMostMoney - 1;
    // The winner gets 2% of the pot: 2,000,000,000 of 100,000,000,000, which leaves
    // 98,000,000,000. The wallet started one short of its maximum, so it must stop at kMostMoney
    // instead of overflowing.
    EXPECT_EQ(seatIn(playHand({{{3, 8}}})["cl"], 0)["ja"], 2'000'000'000);
    EXPECT_EQ(ask(5020)["jackpot_asset"], 98'000'000'000);
    EXPECT_EQ(account().money, kMostMoney);
    EXPECT_EQ(account().jackpots, 1);
}

TEST_F(StandInTable, TheLossLimitEndsTheEvening) {
    account().lossLimit = {.money = 20'000, .hours = 6};
    sit("twoCard_1");
    EXPECT_EQ(playHand({{{5, 6}, {1, 2}, {102, 8}}})["block"], true);
    EXPECT_EQ(codeFor(3020), 3021);
    EXPECT_EQ(codeFor(3010, {{"channel", "twoCard_1"}}), 3019);
    // The block lasts for the hours set with the limit, so moving the clock on by exactly six
    // hours lifts it.
    pass(6 * kHour);
    EXPECT_EQ(codeFor(3010, {{"channel", "twoCard_1"}}), 3011);
}

TEST_F(StandInTable, ASnapshotDescribesEveryRoomState) {
    sit("threeCard_1");
    EXPECT_EQ(snapshot()["rp"], false);
    stack({{{1, 101, 5}, {2, 6, 7}}});
    start();
    Json seen = snapshot();
    EXPECT_EQ(seen["rs"], 1);
    EXPECT_EQ(seatIn(seen["cl"], 0)["cd"], "1,101,5");
    EXPECT_EQ(seatIn(seen["cl"], 0)["oc"], 1);

    await(3123);
    seen = snapshot();
    EXPECT_EQ(seen["rs"], 2);
    EXPECT_EQ(seen["result_time"], 11'000);
    EXPECT_EQ(seatIn(seen["cl"], 0)["bt"], true);
    EXPECT_EQ(seatIn(seen["cl"], 1)["oc"], 2);

    // Changed in mid-hand, before the player's bet passes the turn on, so that seat 2 is still to
    // act and folds.
    script().bets[2] = {Die};
    bet(Half);
    await(3124);
    seen = snapshot();
    EXPECT_EQ(seen["rs"], 3);
    EXPECT_EQ(seen["result_time"], 7'000);
    EXPECT_EQ(seatIn(seen["cl"], 2)["dcc"], 2);

    bet(Check);
    await(3125);
    // At this point seat 1 has chosen its two cards and the player has not, which is what the two
    // cs2 values tell apart.
    await(3128);
    seen = snapshot();
    EXPECT_EQ(seen["rs"], 4);
    EXPECT_EQ(seatIn(seen["cl"], 0)["cs2"], false);
    EXPECT_EQ(seatIn(seen["cl"], 1)["cs2"], true);

    tell(3126, {{"card1", "1"}, {"card2", "101"}});
    EXPECT_EQ(snapshot()["rs"], 5);
}

TEST_F(StandInTable, APausedPlayerStillHearsTheHandAndIsDealtInOnlyOnAsking) {
    sit("twoCard_1");
    start();
    tell(3060);
    std::vector<int> heard;
    // An hour is far longer than a hand, so the result must arrive even though the paused player
    // does nothing. Only the ante of 10,000 is lost, as in a fold.
    for (const Json& message : listen(kHour)) heard.push_back(message["code"]);
    EXPECT_THAT(heard, testing::Contains(3127));
    tell(3061);
    const Json seen = snapshot();
    EXPECT_EQ(seen["rp"], false);
    EXPECT_EQ(seatIn(seen["cl"], 0)["as"], kStart - 10'000);
    // Longer than the table used to wait before it asked for the player itself.
    EXPECT_TRUE(listen(5).empty());
    start();
}

TEST_F(StandInTable, ALostLinkFoldsThePlayerUnlessTheyAreAllIn) {
    // The ante is 10,000 and half of three antes is 15,000. From 100,000 that leaves 75,000, lost
    // with the fold. From 20,000 the bet can't be covered, so the player is all in, the hand is
    // played out without them, and it wins 3 times 20,000.
    for (const auto& [money, left] : {std::pair<Money, Money>{100'000, 75'000}, {20'000, 60'000}}) {
        account().money = money;
        sit("twoCard_1");
        stack({{{1, 2}, {5, 6}, {102, 8}}});
        start();
        bet(Half);
        // Opening a new connection drops the old one in mid-hand. logIn then uses the new one,
        // because connect marks it as not yet logged in.
        connect();
        EXPECT_EQ(logIn()["asset"], left);
        EXPECT_EQ(standIn->tables().state(), nullptr);
    }
    EXPECT_EQ(account().twoCard, (Score{8, 4, 1}));
}

TEST_F(StandInTable, TablesAreChangedOnlyOutOfAHand) {
    sit("twoCard_1");
    start();
    EXPECT_EQ(codeFor(3030), 3032);
    bet(Die);
    // The next table has a hand under way, so the player sits there without cards. Playing it out
    // must add no loss and cost nothing: only the folded ante is gone.
    script().joinMidHand = true;
    const Json entry = ask(3030);
    EXPECT_EQ(entry["rp"], true);
    EXPECT_EQ(seatIn(entry["cl"], 0)["pl"], false);

    playToTheEnd();
    EXPECT_EQ(account().money, kStart - 10'000);
    EXPECT_EQ(account().twoCard.losses, 4);
}

TEST_F(StandInTable, ThePlayersKickProposalNeedsEveryVote) {
    sit("twoCard_1");
    for (const bool agreed : {false, true}) {
        script().agreeToKick = agreed;
        tell(3070, {{"seat", "2"}});
        EXPECT_EQ(await(3081)["vote"], agreed);
    }
    playHand({{{1, 2}, {5, 6}, {102, 8}}});
    // A passed vote takes effect after the hand, not at once. Two proposals were made, but just
    // the one that passed is counted.
    EXPECT_EQ(await(3014), (Json{{"code", 3014}, {"seat", 2}, {"vote_count", 1}}));
}

TEST_F(StandInTable, ThePlayerIsAskedToVoteAndCanBeVotedOut) {
    script().agreeToKick = true;
    sit("twoCard_1");
    for (const std::string vote : {"", "False", "True"}) {
        // Seat 1 proposes and the other seats agree, so the player's answer alone decides. Silence
        // is taken as a no.
        standIn->tables().proposeKick(1, 2);
        EXPECT_EQ(await(3071)["seat"], 2);
        if (!vote.empty()) tell(3080, {{"vote", vote}});
        EXPECT_EQ(await(3081)["vote"], vote == "True");
    }
    tell(3020);
    await(3021);
    // Voted out before the first ready.
    sit("twoCard_1");
    standIn->tables().proposeKick(1, 0);
    // A player who is the target is not asked with 3071 but only told the outcome. They keep the
    // seat until their next ready, which is answered with 3021 instead of a deal.
    EXPECT_EQ(next(), (Json{{"code", 3081}, {"seat", 0}, {"vote", true}}));
    tell(3110);
    EXPECT_EQ(next()["code"], 3021);
}

TEST_F(StandInTable, RequestsOutOfPlaceOrRangeDoNothing) {
    // Sends each code once with values just out of range, such as emoticon 13 where 12 is
    // accepted, and once with a negative seat and nothing else. It runs without a table, at a
    // table before the deal and during a hand, where seat 1 opens and the turn is not the
    // player's.
    const auto tellNonsense = [this] {
        for (const int code : {3015, 3040, 3070, 3080, 3122, 3126, 3201, 3204, 3207, 3210}) {
            tell(code, {{"seat", "4"}, {"num", "13"}, {"card", "0"}, {"join", "True"}});
            tell(code, {{"seat", "-1"}});
        }
        EXPECT_TRUE(listen(0).empty());
    };
    tellNonsense();
    script().firstSeat = 1;
    sit("twoCard_1");
    tellNonsense();
    start();
    tellNonsense();
    EXPECT_EQ(ask(3040, {{"num", "12"}}), (Json{{"code", 3041}, {"seat", 0}, {"chat", 12}}));
    EXPECT_THAT(takeBreaches(),
                testing::Each(testing::AnyOf(3015, 3040, 3070, 3080, 3122, 3126, 3201, 3204, 3207, 3210)));
}

}  // namespace
}  // namespace darov::standin
