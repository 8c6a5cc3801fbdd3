#include <fmt/format.h>

#include "standin/table_guest.h"

namespace darov::standin {
namespace {

/// Where the request is made.
enum class Moment {
    NewConnection,
    Lobby,
    Seated,
    /// Seated a few seconds ago.
    SeatedAWhile,
    /// After the deal of a two-card hand, on a computer player's turn.
    OthersTurn,
    /// The first turn of a two-card hand, which is the player's.
    OwnFirstTurn,
    /// The player's first turn in a two-card hand, after two others have bet.
    LaterTurn,
    /// The player opened the first round with a half, and a raise came back.
    SecondFirstRoundTurn,
    /// The player checked in the last round, and a half came back.
    AfterOwnCheck,
    /// The player plays in a hand dealt a while ago.
    Playing,
    /// The open-card pick of a three-card hand, dealt 1, 2 and 3.
    OpenCardPick,
    /// The open card of a three-card hand has been picked.
    CardPicked,
    /// The final pair of a three-card hand, dealt 1, 2 and 3.
    FinalPair,
    /// The player folded, and the two others tied.
    OthersDrew,
    /// The table's drawing has asked for no ready for a while.
    ReadyLapsed,
    /// Likewise, by the clock of a table that started late, held up by a pause as it loaded.
    ReadyLapsedAfterALateStart,
    VoteAsked,
    PhraseSaid,
    CardsDealt,
    SpinDue,
    Paused,
    /// The roulette has just been spun.
    Spun,
    HasLeft,
    /// Long enough ago that the client shows the lobby.
    LeftAWhileAgo,
    Mining,
    GwangBetPlaced,
    GwangLastMinute,
    SpinUsed,
};

struct Breach {
    const char* rule;
    Moment moment;
    int code;
    Members members;
    /// What the stand-in answers, or 0 for nothing.
    int refusal = 0;
    /// Sent in place of the request, for one that is not well made.
    const char* line = nullptr;
    /// Sent twice in one go, as a tap that lost its guard would.
    bool twice = false;
};

class ProtocolRules : public TableGuest, public testing::WithParamInterface<Breach> {
protected:
    void arrange(Moment moment) {
        script() = TableScript::calm(2);
        switch (moment) {
            case Moment::NewConnection: return connect();
            case Moment::Lobby: return;
            case Moment::Seated: sit("twoCard_1"); return;
            case Moment::SeatedAWhile:
                script() = TableScript::calm(2);
                sit("twoCard_1");
                pass(3);
                return;
            case Moment::OthersTurn:
                script().firstSeat = 1;
                sit("twoCard_1");
                start();
                return;
            case Moment::OwnFirstTurn:
                sit("twoCard_1");
                start();
                return;
            case Moment::LaterTurn:
                script().firstSeat = 1;
                sit("twoCard_1");
                start();
                return awaitTurn();
            case Moment::SecondFirstRoundTurn:
                script().bets[1] = {Bet::Ddadang};
                sit("twoCard_1");
                start();
                bet(Bet::Half);
                return awaitTurn();
            case Moment::AfterOwnCheck:
                script().bets[1] = {Bet::Call, Bet::Half};
                sit("twoCard_1");
                start();
                bet(Bet::Half);
                bet(Bet::Check);
                return awaitTurn();
            case Moment::Playing:
                sit("twoCard_1");
                start();
                pass(2);
                return;
            case Moment::OpenCardPick:
            case Moment::CardPicked:
            case Moment::FinalPair:
                script().deals = {{{{1, 2, 3}}}};
                sit("threeCard_1");
                start();
                if (moment == Moment::OpenCardPick) return;
                tell(3122, {{"card", "1"}});
                if (moment == Moment::CardPicked) return;
                await(3123);
                bet(Bet::Half);
                bet(Bet::Check);
                await(3125);
                return;
            case Moment::OthersDrew:
                // Nothing each: 3 and 7, 2 and 8.
                script().deals = {{{{1, 9}, {3, 7}, {2, 8}}}};
                sit("twoCard_1");
                start();
                bet(Bet::Die);
                await(3127);
                return;
            case Moment::ReadyLapsed:
                sit("twoCard_1");
                pass(9);
                return;
            case Moment::ReadyLapsedAfterALateStart:
                sit("twoCard_1");
                pass(40);
                tell(0);
                pass(9);
                return;
            case Moment::VoteAsked:
                sit("twoCard_1");
                standIn->tables().proposeKick(1, 2);
                await(3071);
                return;
            case Moment::PhraseSaid:
                sit("twoCard_1");
                tell(3040, {{"num", "1"}});
                pass(4);
                return;
            case Moment::CardsDealt:
                tell(200);
                await(201);
                return;
            case Moment::SpinDue: account().nextSpin = time; return;
            case Moment::Paused:
                sit("twoCard_1");
                tell(3060);
                return;
            case Moment::Spun:
                account().starChips = 500;
                tell(6010);
                await(6011);
                pass(3);
                return;
            case Moment::HasLeft:
            case Moment::LeftAWhileAgo:
                sit("twoCard_1");
                tell(3020);
                await(3021);
                if (moment == Moment::LeftAWhileAgo) pass(3);
                return;
            case Moment::Mining:
                account().jewel = 0;
                account().jewelReady = time.plusSeconds(60);
                return;
            case Moment::GwangBetPlaced: tell(6020, {{"point", "1"}, {"star_chip", "5"}}); return;
            // The round ends at noon. The client adds a second to the time left, and looks once a second.
            case Moment::GwangLastMinute: pass(2 * kHour - 58); return;
            case Moment::SpinUsed: account().nextSpin = time.plusSeconds(600); return;
        }
    }

    /// One ready is taken, and a second is a breach.
    void expectOneReadyDue() {
        tell(3110);
        EXPECT_THAT(takeBreaches(), testing::IsEmpty());
        tell(3110);
        EXPECT_THAT(takeBreaches(), testing::ElementsAre(3110));
    }

    void awaitTurn() {
        while (table().betting.turn != table().playerSeat) {
            if (next().is_null()) throw std::runtime_error("the player's turn never came");
        }
        listen(0);
    }

    void send(const Breach& breach) {
        if (breach.line) return write(breach.line);
        const std::string request = line(breach.code, breach.members);
        write(breach.twice ? request + request : request);
    }
};

TEST_P(ProtocolRules, ABreachIsLoggedAndAnsweredAsAServerWould) {
    const Breach& breach = GetParam();
    arrange(breach.moment);
    listen(0);
    ASSERT_THAT(takeBreaches(), testing::IsEmpty()) << "while arranging";

    send(breach);
    std::vector<int> answers;
    for (const Json& message : listen(0)) answers.push_back(message["code"]);

    EXPECT_THAT(takeBreaches(), testing::ElementsAre(breach.code));
    EXPECT_THAT(logText(), testing::HasSubstr(fmt::format("breaks the rule \"{}\" in the state: ", breach.rule)));
    if (breach.refusal != 0) EXPECT_THAT(answers, testing::Contains(breach.refusal));
    // Not served.
    if (!breach.twice) EXPECT_THAT(answers, testing::Not(testing::Contains(breach.code + 1)));
}

const Members kChannel{{"channel", "twoCard_1"}};
constexpr const char* kReady = "once for each drawing of the table and each hand's end, while seated";
constexpr const char* kOpenChoice = "only a choice that is open at that turn, or a reserved half";
constexpr const char* kFlat = "one flat object of texts, \"code\" first";
constexpr const char* kInHand = "not while the player plays in a running hand";
constexpr const char* kAtTable = "only at a table, or while the client leaves it";
constexpr const char* kPhrase = "a phrase 1 to 12, five seconds after the last";
constexpr const char* kPair = "two different cards that the player holds";

INSTANTIATE_TEST_SUITE_P(
    Each, ProtocolRules,
    testing::Values(
        Breach{"once on a connection, and again only after verification was asked for",
               Moment::Lobby,
               20,
               {{"id", "player"}, {"adult", "True"}}},
        Breach{
            "only after an answer that asks for a nickname", Moment::NewConnection, 10, {{"nickname", "새얼굴"}}, 1002},
        Breach{"only after the login reply", Moment::NewConnection, 2000},
        Breach{"only while not seated", Moment::Seated, 3010, kChannel, 3012},
        Breach{"only while not seated",
               Moment::Seated,
               3410,
               {{"channel", "twoCard_6"}, {"roomname", "방"}, {"type", "gold"}},
               3412},
        Breach{"only while not seated",
               Moment::Seated,
               3420,
               {{"channel", "twoCard_6"}, {"hash", "room1"}, {"password", ""}},
               3422},
        Breach{"once for each stay at a table", Moment::HasLeft, 3020},
        Breach{"once for each stay at a table", Moment::Lobby, 3020},
        Breach{"only while seated", Moment::Lobby, 3030, {}, 3032}, Breach{kReady, Moment::OthersTurn, 3110},
        Breach{kReady, Moment::LeftAWhileAgo, 3110},
        Breach{"once, during the open-card pick", Moment::CardPicked, 3122, {{"card", "1"}}},
        Breach{"once, during the final pair", Moment::OwnFirstTurn, 3126, {{"card1", "1"}, {"card2", "2"}}},
        Breach{"only on the player's own turn, once", Moment::OthersTurn, 3206},
        Breach{"only on the player's own turn, once", Moment::Seated, 3207},
        // The first bettor of the first round bets half or folds.
        Breach{kOpenChoice, Moment::OwnFirstTurn, 3201}, Breach{kOpenChoice, Moment::OwnFirstTurn, 3206},
        // 삥 only opens a round.
        Breach{kOpenChoice, Moment::LaterTurn, 3202},
        // One raise in the first round, and none after checking or calling; a half is no exception.
        Breach{kOpenChoice, Moment::SecondFirstRoundTurn, 3203},
        Breach{kOpenChoice, Moment::SecondFirstRoundTurn, 3204}, Breach{kOpenChoice, Moment::AfterOwnCheck, 3205},
        Breach{kOpenChoice, Moment::AfterOwnCheck, 3204},
        Breach{"only while a re-game join is offered to the player", Moment::Seated, 3210, {{"join", "True"}}},
        Breach{"only while the player has kick votes left, and against another player at the table",
               Moment::Seated,
               3070,
               {{"seat", "0"}}},
        Breach{"once for each vote the player was asked for, while its pop-up may show",
               Moment::Seated,
               3080,
               {{"vote", "True"}}},
        Breach{"only for a mail that is in the box", Moment::Lobby, 7020, {{"i", "987654"}}},
        Breach{"an amount from 1 to what the player holds, within the vault's cap",
               Moment::Lobby,
               8010,
               {{"asset", "999999990000"}},
               8012},
        Breach{"an amount from 1 to what the vault holds", Moment::Lobby, 8020, {{"asset", "0"}}, 8022},
        Breach{"only for a product of the catalogue or a listed offer",
               Moment::Lobby,
               9010,
               {{"pid", "n_card_3"}, {"item", "1"}},
               9012},
        Breach{"once, after 201 of the same round", Moment::Lobby, 210},
        Breach{"only once the mining has ended", Moment::Mining, 310, {}, 324},
        Breach{"only for a mined jewel below the top grade", Moment::Mining, 320, {{"method", "1"}}, 324},
        Breach{"once in each round", Moment::GwangBetPlaced, 6020, {{"point", "2"}, {"star_chip", "5"}}, 6023},
        Breach{
            "only before the round's last minute", Moment::GwangLastMinute, 6020, {{"point", "2"}, {"star_chip", "5"}}},
        Breach{"once for each spin that is due", Moment::SpinUsed, 2030, {{"result", "100000"}}},
        Breach{"one of the machine's four prizes", Moment::SpinDue, 2030, {{"result", "123"}}},

        Breach{"a code of the catalogue", Moment::Lobby, 4242},
        Breach{kFlat, Moment::Lobby, 2000, {}, 0, "{\"code\":\"2000\",\"x\":1}\r\n"},
        Breach{kFlat, Moment::Lobby, 2000, {}, 0, "{\"x\":\"1\",\"code\":\"2000\"}\r\n"},
        Breach{"one JSON object with a whole-number code", Moment::Lobby, -1, {}, 0, "{\"code\":\"2000\"\r\n"},
        Breach{"its yes or no as \"True\" or \"False\"", Moment::VoteAsked, 3080, {{"vote", "true"}}},
        Breach{"once for each verification the server asks for", Moment::Lobby, 1020},
        Breach{"only while not seated", Moment::Seated, 2020},
        Breach{"for the two-card or the three-card game", Moment::Lobby, 2010, {{"game", "fourCard"}}},
        Breach{kInHand, Moment::Playing, 3030, {}, 3032}, Breach{kInHand, Moment::Playing, 3020},
        Breach{kAtTable, Moment::Lobby, 5020}, Breach{kAtTable, Moment::Lobby, 3050},
        Breach{"only after the client paused", Moment::Seated, 3061},
        Breach{"only while the client runs", Moment::Paused, 3060},
        Breach{"for a taken seat 0 to 4", Moment::SeatedAWhile, 3015, {{"seat", "4"}}},
        Breach{kPhrase, Moment::Seated, 3040, {{"num", "13"}}},
        Breach{kPhrase, Moment::PhraseSaid, 3040, {{"num", "2"}}}, Breach{kReady, Moment::ReadyLapsed, 3110},
        Breach{kReady, Moment::ReadyLapsedAfterALateStart, 3110}, Breach{kReady, Moment::OthersDrew, 3110},
        Breach{"one of the player's first two cards", Moment::OpenCardPick, 3122, {{"card", "3"}}},
        Breach{kPair, Moment::FinalPair, 3126, {{"card1", "1"}, {"card2", "1"}}},
        Breach{kPair, Moment::FinalPair, 3126, {{"card1", "1"}, {"card2", "4"}}},
        Breach{"one at a time", Moment::Lobby, 7010, {}, 0, nullptr, true},
        Breach{"one spin at a time", Moment::Lobby, 6010, {}, 0, nullptr, true},
        Breach{"one spin at a time", Moment::Spun, 6010},
        Breach{"a free avatar, the photo or one the player owns", Moment::Lobby, 4030, {{"profile", "50"}}},
        Breach{"the plain card back or one the player owns", Moment::Lobby, 4040, {{"card_back", "5"}}},
        Breach{"one of the six voices", Moment::Lobby, 9060, {{"voice", "robot"}}},
        Breach{"from 1 to 365 days", Moment::Lobby, 9120, {{"day", "366"}}},
        Breach{"not again before the round's 210", Moment::CardsDealt, 200},
        Breach{"on 3광 or 8광, a listed stake that the player can pay",
               Moment::Lobby,
               6020,
               {{"point", "1"}, {"star_chip", "7"}}}),
    [](const auto& info) { return fmt::format("{}_{}", std::max(info.param.code, 0), info.index); });

TEST_F(ProtocolRules, AKeepAliveIsWelcomeAtAnyTime) {
    for (const Moment moment : {Moment::OthersTurn, Moment::NewConnection}) {
        arrange(moment);
        tell(0);
        listen(0);
    }
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
}

TEST_F(ProtocolRules, AHalfReservedBeforeTheOthersWentAllInCalls) {
    script() = TableScript::calm(1);
    script().firstSeat = 1;
    // The half of the one opponent takes all they have.
    script().money[1] = 20'000;
    sit("twoCard_1");
    start();
    awaitTurn();
    tell(3204);
    const Json bet = await(3311);
    EXPECT_EQ(bet["betted"][0]["bettingState"], 5);
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
}

TEST_F(ProtocolRules, TheTableIsStillTappedAsThePlayerLeavesIt) {
    script() = TableScript::calm(2);
    sit("twoCard_1");
    tell(3020);
    await(3021);
    tell(3070, {{"seat", "1"}});
    tell(3015, {{"seat", "1"}});
    tell(3040, {{"num", "3"}});
    tell(3210, {{"join", "False"}});
    // The drawing of a table that the leave crossed on its way.
    tell(3110);
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
    // But not once the lobby is showing.
    pass(3);
    tell(3015, {{"seat", "1"}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3015));
}

TEST_F(ProtocolRules, WhatCrossesANewTableOrACountedVoteIsTakenOnce) {
    // A seat of the table the client still shows, tapped as the answer to its change arrives.
    script() = TableScript::calm(2);
    sit("twoCard_1");
    tell(3030);
    await(3011);
    tell(3015, {{"seat", "4"}});
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());

    // A vote counted while the client was paused, its pop-up standing still.
    standIn->tables().proposeKick(1, 2);
    await(3071);
    tell(3060);
    pass(20);
    tell(3061);
    pass(5);
    tell(3080, {{"vote", "True"}});
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
    tell(3080, {{"vote", "True"}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3080));
}

TEST_F(ProtocolRules, AHandWhoseBetsAreOverIsBetweenHands) {
    script() = TableScript::calm(2);
    sit("twoCard_1");
    start();
    // Through both rounds, until the last bet has been made.
    while (table().phase != Phase::LastBets || table().betting.turn != kNobody) {
        if (table().betting.turn == table().playerSeat) {
            bet(closestLegal(table().betting, Bet::Call).value_or(Bet::Half));
        } else {
            ASSERT_FALSE(next().is_null());
        }
    }
    for (int step = 0; step < 100 && table().phase != Phase::Showdown; ++step) pass(0.05);
    ASSERT_EQ(table().phase, Phase::Showdown);
    // A snapshot now says room state 5, which the client treats as between hands.
    tell(3050);
    await(3051);
    tell(3030);
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
}

TEST_F(ProtocolRules, AVerificationAsksForALogOutAndALoginOnTheSameConnection) {
    standIn->push(R"({"code":1016})");
    tell(1020);
    ask(20, {{"id", "player"}, {"ver", "301"}, {"adult", "True"}});
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
    tell(1020);
    tell(20, {{"id", "player"}, {"ver", "301"}, {"adult", "True"}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(1020, 20));
}

TEST_F(ProtocolRules, APauseOwesNoSecondReadyForTheEndItCutShortAndStopsTheClock) {
    script() = TableScript::calm(2);
    sit("twoCard_1");
    start();
    tell(3207);
    await(3127);
    tell(3060);
    pass(60);
    tell(3061);
    expectOneReadyDue();
}

TEST_F(ProtocolRules, ATurnThatPassedDuringAPauseIsAnsweredOnceAsTheClientReadsOfIt) {
    script() = TableScript::calm(2);
    script().firstSeat = 1;
    sit("twoCard_1");
    start();
    tell(3060);
    // The player's turn comes and goes by its time-out, which folds them.
    while (table().live(table().playerSeat)) ASSERT_FALSE(next().is_null());
    pass(5);
    tell(3061);
    pass(0.1);
    tell(3204);
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
    EXPECT_FALSE(table().live(table().playerSeat));
    tell(3204);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3204));
}

TEST_F(ProtocolRules, APauseSentAsAHandEndedIsJudgedByTheEndBefore) {
    arrange(Moment::OthersDrew);
    // A draw that the player is not in asks for nothing, but the client paused before it could read of it.
    tell(3060);
    pass(0.5);
    tell(3061);
    pass(1);
    expectOneReadyDue();
}

TEST_F(ProtocolRules, AnOfferOpenedAsAllWasTakenMayStillClaimItsMailOnce) {
    account().mailbox.clear();
    post(account(), Reward::Money, 1'000'000, "선물");
    const std::string offered = std::to_string(account().mailbox.front().index);
    ask(7010);
    // A mail's offer opened in the frame before the answer to taking all was read.
    ask(7030);
    ask(7020, {{"i", offered}});
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
    tell(7020, {{"i", offered}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(7020));
}

TEST_F(ProtocolRules, ATableSentToAClientPausedOnItsWayIsDrawnOnlyWhenItRunsAgain) {
    script() = TableScript::calm(2);
    sit("twoCard_1");
    // Paused before the table's scene began, where no pause is told: it starts with a keep-alive once it runs.
    pass(40);
    tell(0);
    pass(3);
    expectOneReadyDue();
}

TEST_F(ProtocolRules, AReadyOrALeaveThatCrossesAChangeOfTablesIsTakenWhereThePlayerSits) {
    script() = TableScript::calm(2);
    // The old table's ready, then the new table's: that one starts a hand.
    sit("twoCard_1");
    tell(3030);
    tell(3110);
    await(3011);
    tell(3110);
    await(3121);
    tell(3207);
    await(3127);

    // Both go to the new table, which the leave ends.
    tell(3030);
    tell(3020);
    await(3011);
    await(3021);
    EXPECT_EQ(standIn->tables().state(), nullptr);
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());

    // A change that ends in the lobby takes the ready that crossed it, and no other.
    sit("twoCard_1");
    account().lossBlockEnd = time.plusSeconds(kHour);
    tell(3030);
    tell(3110);
    await(3021);
    pass(3);
    tell(3110);
    listen(0);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3110));
}

}  // namespace
}  // namespace darov::standin
