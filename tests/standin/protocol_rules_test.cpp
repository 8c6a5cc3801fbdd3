#include <fmt/format.h>

#include "standin/table_guest.h"

namespace darov::standin {
namespace {

/// Where the request is made.
enum class Moment {
    NewConnection,
    Lobby,
    Seated,
    /// After the deal of a two-card hand, on a computer player's turn.
    OthersTurn,
    /// The first turn of a two-card hand, which is the player's.
    OwnFirstTurn,
    /// The open card of a three-card hand has been picked.
    CardPicked,
    HasLeft,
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
};

class ProtocolRules : public TableGuest, public testing::WithParamInterface<Breach> {
protected:
    void arrange(Moment moment) {
        script() = TableScript::calm(2);
        switch (moment) {
            case Moment::NewConnection: return connect();
            case Moment::Lobby: return;
            case Moment::Seated: sit("twoCard_1"); return;
            case Moment::OthersTurn:
                script().firstSeat = 1;
                sit("twoCard_1");
                start();
                return;
            case Moment::OwnFirstTurn:
                sit("twoCard_1");
                start();
                return;
            case Moment::CardPicked: {
                sit("threeCard_1");
                const Json deal = start();
                tell(3122, {{"card", seatIn(deal["clients"], 0)["card1"].dump()}});
                return;
            }
            case Moment::HasLeft:
                sit("twoCard_1");
                tell(3020);
                await(3021);
                return;
            case Moment::Mining:
                account().jewel = 0;
                account().jewelReady = time.plusSeconds(60);
                return;
            case Moment::GwangBetPlaced: tell(6020, {{"point", "1"}, {"star_chip", "5"}}); return;
            // The round ends at noon.
            case Moment::GwangLastMinute: pass(2 * kHour - 30); return;
            case Moment::SpinUsed: account().nextSpin = time.plusSeconds(600); return;
        }
    }
};

TEST_P(ProtocolRules, ABreachIsLoggedAndAnsweredAsAServerWould) {
    const Breach& breach = GetParam();
    arrange(breach.moment);
    listen(0);
    ASSERT_THAT(takeBreaches(), testing::IsEmpty()) << "while arranging";

    tell(breach.code, breach.members);
    std::vector<int> answers;
    for (const Json& message : listen(0)) answers.push_back(message["code"]);

    EXPECT_THAT(takeBreaches(), testing::ElementsAre(breach.code));
    EXPECT_THAT(logText(), testing::HasSubstr(fmt::format("breaks the rule \"{}\" in the state: ", breach.rule)));
    if (breach.refusal != 0) EXPECT_THAT(answers, testing::Contains(breach.refusal));
    // Not served.
    EXPECT_THAT(answers, testing::Not(testing::Contains(breach.code + 1)));
}

const Members kChannel{{"channel", "twoCard_1"}};

INSTANTIATE_TEST_SUITE_P(
    Each, ProtocolRules,
    testing::Values(
        Breach{"once on a connection, and again only after verification was asked for",
               Moment::Lobby,
               20,
               {{"id", "player"}}},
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
        Breach{"only while seated", Moment::Lobby, 3030, {}, 3032},
        Breach{"once for each drawing of the table and each hand's end, while seated", Moment::OthersTurn, 3110},
        Breach{"once for each drawing of the table and each hand's end, while seated", Moment::HasLeft, 3110},
        Breach{"once, during the open-card pick", Moment::CardPicked, 3122, {{"card", "1"}}},
        Breach{"once, during the final pair", Moment::OwnFirstTurn, 3126, {{"card1", "1"}, {"card2", "2"}}},
        Breach{"only on the player's own turn, once", Moment::OthersTurn, 3206},
        Breach{"only on the player's own turn, once", Moment::Seated, 3207},
        // The first bettor of the first round bets half or folds.
        Breach{"only a choice that is open at that turn", Moment::OwnFirstTurn, 3201},
        Breach{"only a choice that is open at that turn", Moment::OwnFirstTurn, 3206},
        Breach{"only while a re-game join is offered to the player", Moment::Seated, 3210, {{"join", "True"}}},
        Breach{"only while the player has kick votes left, and against another player at the table",
               Moment::Seated,
               3070,
               {{"seat", "0"}}},
        Breach{"only while a kick vote awaits the player's vote", Moment::Seated, 3080, {{"vote", "True"}}},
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
        Breach{"once for each spin that is due", Moment::SpinUsed, 2030, {{"result", "100000"}}}),
    [](const auto& info) { return fmt::format("{}_{}", info.param.code, info.index); });

TEST_F(ProtocolRules, AKeepAliveIsWelcomeAtAnyTime) {
    for (const Moment moment : {Moment::OthersTurn, Moment::NewConnection}) {
        arrange(moment);
        tell(0);
        listen(0);
    }
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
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
    tell(3110);
    listen(0);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(3110));
}

}  // namespace
}  // namespace darov::standin
