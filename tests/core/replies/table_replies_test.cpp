/*
 * Plays the replies of a game table against a room with the player at seat 2. The string helpers
 * build complete replies, and a test overrides single members by placing its own in front. The
 * fixture sits down through a real 3011 reply, so each test starts with filled seats in `room` and
 * the Table scene active. Later replies change that shared room, and the tests check both its
 * state and the calls made to the fake table. Seats run from 0 to 4, and replies that name another
 * seat or an empty one recur throughout.
 */
#include "core/replies/replies_fixture.h"
#include "core/state/preference_keys.h"

namespace darov {
namespace {

using Cards = std::array<int, 3>;

// Of two members with one key the first counts, so `special` overrides the rest in all of these.

std::string seatRow(int seat, std::string_view special = "") {
    // `special` must end in a comma, since it is pasted directly before `st`. The seat number is
    // also woven into the values: seat 4 gets "id4", "nick4" and an asset of 1004, so mixed-up
    // seats show.
    return fmt::format(R"({{{0}"st":{1},"id":"id{1}","nn":"nick{1}","pn":2,"vc":"man2","as":100{1},"pl":true,"d":false,
        "cd":"3,108","if":false,"iai":false,"isb":false,"cs":false,"cs2":true,"aic":51,"hrk":1,"rk":2,"vote":false,
        "dcc":0,"oc":"","bst":0,"draw_a":0,"bt":false}})",
                       special, seat);
}

std::string table(std::string_view special, std::string_view seats) {
    // Gives members without the outer braces, which `receive` adds. `st` is the player's own seat
    // here, unlike in the rows of `cl`.
    return fmt::format(R"({}"channel":"threeCard_2","st":2,"vtc":3,"game":"threeCard","draw_game":false,"ia":1000,
        "rp":true,"rs":2,"tgm":3000,"star":false,"draw_49":false,"result_time":8000,"goverment_limit":false,
        "over_betting":true,"ca":500,"cl":[{}])",
                       special, seats);
}

std::string dealRow(int seat, std::string_view special = "") {
    return fmt::format(
        R"({{{}"seat":{},"asset":900,"betting":false,"isFirst":false,"playing":true,"card1":1,"card2":102,"card3":3}})",
        special, seat);
}

std::string deal(std::string_view game, std::string_view seats) {
    return fmt::format(R"("game":"{}","draw_game":false,"totalGameMoney":200,"nextSeat":4,"clients":[{}])", game,
                       seats);
}

std::string resultRow(int seat, std::string_view special = "") {
    return fmt::format(R"({{{}"st":{},"fc":false,"as":10,"oa":-20,"da":30,"jb":"1,3","po":1100,"win":false,"isai":false,
        "pl":true,"ja":40,"aic":0,"hrk":0,"rk":0,"draw_a":50,"draw":true}})",
                       special, seat);
}

std::string result(std::string_view seats) {
    return fmt::format(R"("ad":false,"draw_49":true,"cc":2,"block":false,"vc":1,"cl":[{}])", seats);
}

/// The player sits at seat 2, with others at 0 and 4.
class TableReplies : public RepliesTest {
protected:
    TableReplies() {
        user.asset = 777;
        // `seats` is declared further down but is already initialised when the constructor body
        // runs.
        sitDown("");
    }

    void sitDown(std::string_view special) {
        receive(3011, table(special, seats));
        ASSERT_EQ(nextScene(), SceneId::Table);
    }

    User& at(int seat) {
        User* player = room.users[seat];
        // Throwing fails the one test with a message, where following the null pointer would bring
        // down the whole run.
        if (!player) throw std::out_of_range("empty seat");
        return *player;
    }

    const std::string seats = seatRow(0, R"("if":true,"oc":7,)") + "," + seatRow(2) + "," + seatRow(4);
};

TEST_F(TableReplies, EnteringSeatsEveryoneAndKeepsOnlyTheOwnCards) {
    // The own seat holds the global `user` itself, not a copy, so changes to either are the same
    // change.
    EXPECT_EQ(room.users.taken(), (std::vector{&at(0), &user, &at(4)}));
    EXPECT_EQ(user.cardNum, (Cards{3, 108, 0}));
    // The row for seat 0 carried the same "3,108" as the own one, but other players' cards are not
    // stored.
    EXPECT_EQ(at(0).cardNum, Cards{});
    EXPECT_EQ(std::tie(at(0).id, at(0).nickname, at(0).asset, at(0).openCardNum, at(0).highRank, at(0).rank),
              std::tuple("id0", "nick0", 1000, 7, 1, 2));
    EXPECT_EQ(std::tie(room.seedMoney, room.totalMoney, room.roomState, room.orderNum), std::tuple(1000, 3000, 2, 0));
    EXPECT_EQ(std::tie(user.gameName, user.kickVoteRemainCount), std::tuple("threeCard", 3));
    EXPECT_EQ(prefs::kCardCount.get(), 3);

    // Entering again clears seats 0 and 4, and the row for seat 5 is skipped. With `rp` false the
    // room is idle even though `rs` is still 2.
    receive(3011, table(R"("rp":false,)", seatRow(2) + "," + seatRow(5)));
    EXPECT_TRUE(dispatcher.isGameRoomMaking);
    EXPECT_EQ(room.users.taken(), std::vector{&user});
    EXPECT_EQ(room.roomState, kRoomIdle);
}

TEST_F(TableReplies, AnEntryToNoSeatGoesNowhere) {
    enter(SceneId::Lobby);
    // The fixture's own entry has already raised this flag, so it must be lowered to show that the
    // refused one leaves it alone.
    dispatcher.isGameRoomMaking = false;
    receive(3011, table(R"("st":5,)", seats));
    EXPECT_FALSE(dispatcher.isGameRoomMaking);
    EXPECT_EQ(nextScene(), SceneId::Lobby);
}

TEST_F(TableReplies, LeavingSettlesTheWalletAndGoesBackWhereThePlayerCameFrom) {
    // At the table the reply itself only starts the sound; `roomOut2` then settles the wallet and
    // changes the scene.
    EXPECT_EQ(receive(3021, R"("asset":5000)"), Calls{"roomOutSound 5000"});
    dispatcher.roomOut2(5000);
    EXPECT_EQ(nextScene(), SceneId::Lobby);
    EXPECT_EQ(std::tie(user.asset, user.coin), std::tuple(5000, 0));

    // In this star room the seat's amount of 1002 counts as coins. The real asset is put aside in
    // `realAsset` and replaced by the final 6000 on leaving.
    sitDown(R"("channel":"twoCard_6","star":true,)");
    EXPECT_EQ(user.realAsset, 5000);
    dispatcher.roomOut2(6000);
    EXPECT_EQ(nextScene(), SceneId::RoomList);
    EXPECT_EQ(std::tie(user.asset, user.coin), std::tuple(6000, 1002));

    // The player is no longer at the table, so the wallet is settled at once without waiting for
    // `roomOut2`.
    receive(3021, R"("asset":7000)");
    EXPECT_EQ(std::tie(user.asset, user.coin), std::tuple(7000, 1002));
}

TEST_F(TableReplies, ASnapshotReplacesTheSeats) {
    user.nickname = "mine";
    // Leaves a trace on the old player at seat 4. The snapshot has no bet for that seat, so the 5
    // must be gone afterwards.
    at(4).bettingMoney = 5;
    EXPECT_EQ(receive(3051, table(R"("game":"twoCard",)", seatRow(2) + "," + seatRow(4, R"("bt":true,"bst":3,)"))),
              (Calls{"setGameName twoCard", "snapshotArrived", "setScreen"}));
    EXPECT_EQ(room.users[0], nullptr);
    // The row for the own seat says "nick2", but a snapshot does not overwrite the player's own
    // name.
    EXPECT_EQ(user.nickname, "mine");
    EXPECT_EQ(std::tie(at(4).bettingMoney, at(4).bettingState, at(4).cardNum), std::tuple(0, 3, Cards{}));
    EXPECT_EQ(std::tie(room.nextBettingNum, room.callMoney, room.isOverBetting), std::tuple(4, 500, true));
    EXPECT_FALSE(user.isCardSelect);

    // No row has `bt` set this time, so nobody is to bet. `cs` is false and `cs2` true in both
    // snapshots, yet `isCardSelect` changes from false to true.
    receive(3051, table(R"("rs":4,)", seats));
    EXPECT_EQ(room.nextBettingNum, kNoSeat);
    EXPECT_TRUE(user.isCardSelect);
}

TEST_F(TableReplies, AnUnreadableSnapshotIsStillAwaited) {
    // Other calls may precede the failure, so only `snapshotArrived` is ruled out.
    EXPECT_THAT(receive(3051, table(R"("ca":"x",)", seats)), testing::Not(testing::Contains("snapshotArrived")));
}

TEST_F(TableReplies, ASnapshotGivesTheTurnsRemainingSeconds) {
    // The offset is applied in milliseconds before the division, which cuts towards zero: (8000 -
    // 3000) / 1000 is 5, (2500 - 3000) / 1000 is 0 and (1000 - 3000) / 1000 is -2. State 3 adds a
    // second while squeezing, and state 4 adds nothing. For the last case 2147483647 + 1000 no
    // longer fits an int, so the sum needs a wider type.
    const struct {
        int state;
        int milliseconds;
        bool squeezing;
        float seconds;
    } cases[] = {{2, 8000, false, 5}, {3, 8000, true, 9},   {4, 8000, true, 8},
                 {2, 2500, false, 0}, {2, 1000, false, -2}, {3, 2147483647, true, 2147484}};
    for (const auto& each : cases) {
        // The cast holds because the fixture has made the fake table the active scene.
        static_cast<FakeTable*>(engine.scene())->squeezing = each.squeezing;
        receive(3051, table(fmt::format(R"("rs":{},"result_time":{},)", each.state, each.milliseconds), seats));
        EXPECT_EQ(room.remainTime3051, each.seconds) << each.milliseconds;
    }
}

TEST_F(TableReplies, PlayersComeAndGoButNeverAtTheOwnSeat) {
    const std::string newcomer =
        R"(,"asset":5,"profile":3,"nickname":"새손님","id":"x","voice":"man1","hrk":0,"rk":0,"aic":0)";
    // Seat 1 has to be filled first, as the two replies after it are ignored for an empty seat.
    EXPECT_EQ(receive(3013, R"("seat":1)" + newcomer), Calls{"userIn 1"});
    EXPECT_EQ(receive(3016, R"("seat":1,"totalScoreWin":1,"totalScoreLose":2,"scoreWin_room":3,"scoreLose_room":4,
                  "todayMoneyChange":-5,"all_in_count":6)"),
              Calls{"showUserInfo 1"});
    EXPECT_EQ(std::tie(at(1).nickname, at(1).totalScoreLose, at(1).scoreWin, at(1).todayMoneyChange),
              std::tuple("새손님", 2, 3, -5));
    EXPECT_EQ(receive(3014, R"("seat":1,"vote_count":2)"), Calls{"userOut 1"});
    EXPECT_EQ(room.users[1], nullptr);
    // `vote_count` is stored with the player, not with the seat that was left.
    EXPECT_EQ(user.kickVoteRemainCount, 2);

    // Neither the own seat nor one past the last can be taken by a newcomer, and the own seat
    // cannot be emptied by 3014 either.
    for (const char* seat : {R"("seat":2)", R"("seat":5)"}) EXPECT_EQ(receive(3013, seat + newcomer), Calls{});
    EXPECT_EQ(receive(3014, R"("seat":2,"vote_count":2)"), Calls{});
    EXPECT_EQ(room.users[2], &user);
}

TEST_F(TableReplies, ASeatThatIsEmptyOrDoesNotExistNeverReachesTheTable) {
    for (const int code : {3014, 3016, 3041, 3071, 3081, 3128, 3211}) {
        // Seat 1 exists but is empty; the others lie just outside the range or far from it. The
        // members cover what the various codes read, so a silent result comes from the seat and
        // not from a missing value.
        for (const int seat : {1, 5, -1, 2147483647}) {
            const auto members = fmt::format(R"("seat":{},"vote_count":1,"chat":1,"vote":true,"join":true)", seat);
            EXPECT_EQ(receive(code, members), Calls{}) << code << members;
        }
    }
}

TEST_F(TableReplies, ChatNeedsAKnownPhrase) {
    EXPECT_EQ(receive(3041, R"("seat":4,"chat":12)"), Calls{"showChat 4 12"});
    // 12 is the last phrase; 0 and 13 lie just outside.
    for (const char* chat : {"0", "13"}) EXPECT_EQ(receive(3041, R"("seat":4,"chat":)" + std::string(chat)), Calls{});
}

TEST_F(TableReplies, AKickVoteIsAnnouncedToAllButItsTarget) {
    EXPECT_EQ(receive(3071, R"("seat":4)"), Calls{"showKickAgreePopup 4"});
    EXPECT_EQ(receive(3081, R"("seat":4,"vote":true)"),
              (Calls{"showKickReserveSprite 4", "showPopUp 투표 만장일치로 \nnick4님 강퇴 예약 되었습니다.  false"}));
    EXPECT_EQ(receive(3081, R"("seat":4,"vote":false)"), Calls{"showPopUp 반대표로 인해 강퇴가 취소되었습니다. false"});
    // The target sees nothing in either case. Only a vote that passed leaves a mark, by setting
    // `forceOut`.
    EXPECT_EQ(receive(3081, R"("seat":2,"vote":false)"), Calls{});
    EXPECT_FALSE(user.forceOut);
    EXPECT_EQ(receive(3081, R"("seat":2,"vote":true)"), Calls{});
    EXPECT_TRUE(user.forceOut);
}

TEST_F(TableReplies, ADealStoresOnlyTheOwnCards) {
    // Seat 3 is empty and its row is skipped without stopping the one for seat 4. Seat 0 has no
    // row and therefore does not play.
    const std::string players = dealRow(2) + "," + dealRow(3) + "," + dealRow(4, R"("isFirst":true,)");
    EXPECT_EQ(receive(3121, deal("threeCard", players)), (Calls{"setGameName threeCard", "gamestart", "getCard"}));
    EXPECT_EQ(user.cardNum, (Cards{1, 102, 3}));
    EXPECT_EQ(at(4).cardNum, Cards{});
    EXPECT_FALSE(at(0).isPlaying);
    EXPECT_EQ(std::tie(room.roomState, room.orderNum, room.nextBettingNum, room.totalMoney),
              std::tuple(kRoomOpenCardPick, 4, 4, 200));

    // The same rows again, but a twoCard game ignores `card3` and goes straight to the first
    // betting round, as there is no open card to pick.
    receive(3121, deal("twoCard", players));
    EXPECT_EQ(user.cardNum, (Cards{1, 102, 0}));
    EXPECT_EQ(room.roomState, kRoomFirstRound);

    // A card that does not exist is kept face down, and the player is still dealt in.
    receive(3121, deal("twoCard", dealRow(2, R"("card2":11,)") + "," + dealRow(4)));
    EXPECT_EQ(user.cardNum, (Cards{1, 0, 0}));
    EXPECT_TRUE(user.isPlaying);
    EXPECT_TRUE(at(4).isPlaying);
}

TEST_F(TableReplies, OpenCardsAndTheNextCardMoveTheHandOn) {
    EXPECT_EQ(receive(3128, R"("seat":0)"), Calls{"changeCardSelectMark 0"});
    // Puts the hand where a threeCard deal leaves it, so that 3123 can move it on to the first
    // round.
    room.roomState = kRoomOpenCardPick;
    EXPECT_EQ(receive(3123, R"("clients":[)" + dealRow(0, R"("openCard":99,)") + "," +
                                dealRow(4, R"("openCard":110,"betting":true,"isFirst":true,)") + "]"),
              Calls{"setOtherOpenCard"});
    // 99 is no card and is stored as 0, while 110 is kept. Seat 4 gets the order from `isFirst`
    // and the turn from `betting`.
    EXPECT_EQ(std::tie(at(0).openCardNum, at(4).openCardNum, room.orderNum, room.nextBettingNum, room.roomState),
              std::tuple(0, 110, 4, 4, kRoomFirstRound));

    // Seat 9 does not exist, so the turn goes to `kNoSeat` instead of being stored as sent.
    EXPECT_EQ(receive(3124, R"("nextSeat":9,"clients":[)" + dealRow(0, R"("isFirst":true,)") + "]"), Calls{"getCard"});
    EXPECT_EQ(std::tie(at(0).asset, room.orderNum, room.nextBettingNum, room.roomState),
              std::tuple(900, 0, kNoSeat, kRoomSecondRound));
}

TEST_F(TableReplies, EachBetIsShownInOrderAndTheTurnPassesOn) {
    // Set beforehand because the reply sends `side_betting` false for this seat: the flag has to
    // stay true, so a reply can raise it but not lower it.
    at(4).isSideBetting = true;
    EXPECT_EQ(receive(3311, R"("playing":true,"betting":false,"die":false,"isFirst":false,"first_seat":4,
        "nextBetting":2,"callAsset":5000000000,"totalAsset":6000000000,"over_betting":false,"goverment_limit":true,
        "clients":[{"seat":0,"side_betting":true},{"seat":4,"side_betting":false}],
        "betted":[{"seat":4,"bettingState":6,"asset":70,"bettingStageAsset":0,"bettingAsset":10},
                  {"seat":1,"bettingState":5,"asset":1,"bettingStageAsset":1,"bettingAsset":1},
                  {"seat":0,"bettingState":4,"asset":0,"bettingStageAsset":5000000000,"bettingAsset":5000000010}])"),
              (Calls{"showBetting 4 0", "showBetting 0 5000000000"}));
    // State 6 is read as folded and 4 as all-in. The entry for the empty seat 1 between them is
    // skipped, and `nextBetting` 2 hands the turn to the player. The amounts of 5 and 6 billion
    // would not fit 32 bits.
    EXPECT_TRUE(at(4).isDie && at(4).isSideBetting && at(0).isAllin && at(0).isSideBetting && user.isBetting);
    EXPECT_FALSE(at(4).isAllin || at(0).isDie || at(0).isBetting);
    EXPECT_EQ(std::tie(at(0).bettingMoney, room.callMoney, room.totalMoney, room.isGovermentLimit),
              std::tuple(5'000'000'010, 5'000'000'000, 6'000'000'000, true));
}

TEST_F(TableReplies, AResultNamesTheWinnerOrADraw) {
    EXPECT_EQ(receive(3127, result(resultRow(2) + "," + resultRow(4, R"("win":true,)"))), Calls{"showResult"});
    EXPECT_EQ(std::tie(room.winnerSeat, room.roomState, room.isPlaying), std::tuple(4, kRoomIdle, false));
    // Amounts come from the player's own row, but `recharge` is the reply's `cc`, outside the
    // rows.
    EXPECT_EQ(std::tie(user.asset, user.obtainAsset, user.ddaengMoney, user.jackpotAsset, user.drawJoinAsset,
                       user.winPoint, user.recharge),
              std::tuple(10, -20, 30, 40, 50, 1100, 2));

    // Without a winning row the previous winner, seat 4, must not linger.
    receive(3127, result(resultRow(2)));
    EXPECT_EQ(room.winnerSeat, kNoSeat);
    // Even a player who declines the next draw has the bet, the asset and the pot updated.
    EXPECT_EQ(receive(3211, R"("seat":4,"join":false,"betting_asset":1,"total_asset":2,"asset":3)"),
              Calls{"showUserRegameJoin 4 false"});
    EXPECT_EQ(std::tie(at(4).isNextDrawJoin, at(4).bettingMoney, room.totalMoney, at(4).asset),
              std::tuple(false, 1, 2, 3));
}

TEST_F(TableReplies, AHandThatCannotBeShownDoesNotHoldUpTheResult) {
    // A zero is dropped, so "1,3,0" is the hand 1 and 3. Otherwise a list counts whole or not at
    // all: a lone card, a fourth one, the unknown 55 or a letter leaves the hand empty. The empty
    // list follows a valid hand on the same player, so old cards may not remain.
    const std::pair<const char*, std::vector<int>> hands[] = {
        {"1,103", {1, 103}}, {"1,3,0", {1, 3}}, {"", {}}, {"1", {}}, {"1,55", {}}, {"1,x", {}}, {"1,2,3,4", {}}};
    for (const auto& [list, cards] : hands) {
        EXPECT_EQ(receive(3127, result(resultRow(4, fmt::format(R"("jb":"{}",)", list)))), Calls{"showResult"});
        EXPECT_EQ(at(4).winCards, cards) << list;
    }
}

}  // namespace
}  // namespace darov
