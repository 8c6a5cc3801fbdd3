/*
 * Turns the state of the table into the numbered messages that go to the client. Each public
 * builder reads the TableState as it stands and returns a number with named fields, so a change
 * has to be made before the message about it is built. Small helpers describe one seat or the
 * whole room, and eachSeated and eachDealtIn gather such descriptions into lists. Cards pass
 * through visibleCards where a hand is sent, which blanks those of everyone but the player.
 */
#include "standin/table/messages.h"

#include <cmath>
#include <span>

#include <fmt/format.h>

namespace darov::standin::messages {
namespace {

// Serves both as a message field and as the first half of a channel name, so a change here alters
// what parseChannelName accepts.
const char* gameName(Game game) {
    return game == Game::TwoCard ? "twoCard" : "threeCard";
}

std::string cardList(std::span<const int> cards) {
    return fmt::format("{}", fmt::join(cards, ","));
}

int bettingState(std::optional<Bet> bet) {
    // Indexed by the order of Bet, so both must change together. Quarter breaks the sequence with
    // 8, and 0 is left for a seat that has not bet in this round.
    constexpr int kStates[] = {1, 2, 3, 4, 8, 5, 6};
    return bet ? kStates[static_cast<int>(*bet)] : 0;
}

bool handRuns(const TableState& table) {
    return table.phase != Phase::Waiting;
}

/// Other players' cards leave the table only as zeros.
std::vector<int> visibleCards(const TableState& table, int seat) {
    const auto& cards = table.holdings[seat].cards;
    // The number of cards is kept, so two hidden cards still go out as two zeros.
    return seat == table.playerSeat ? cards : std::vector<int>(cards.size());
}

// Includes people who sit at the table without being in the hand; eachDealtIn leaves those out.
template <class Describe>
std::vector<Fields> eachSeated(const TableState& table, Describe describe) {
    std::vector<Fields> list;
    for (const int seat : kAllSeats) {
        if (table.players[seat]) list.push_back(describe(seat));
    }
    return list;
}

/// Those in the deal, each with their money and turn, and whatever `more` adds.
template <class More>
std::vector<Fields> eachDealtIn(const TableState& table, More more) {
    std::vector<Fields> list;
    for (const int seat : kAllSeats) {
        if (!table.holdings[seat].dealtIn()) continue;
        list.push_back({{"seat", seat},
                        {"asset", table.money(seat)},
                        {"betting", table.betting.turn == seat},
                        {"isFirst", table.betting.first == seat},
                        {"playing", true}});
        // Added to the entry just pushed, so `more` supplies only the fields that differ from
        // message to message.
        list.back().add(more(seat));
    }
    return list;
}

Fields honours(const Player& player) {
    return {{"aic", player.allIns}, {"hrk", player.highRank}, {"rk", player.rank}};
}

// The seat must be taken, as the player is read without a check.
Fields seatState(const TableState& table, int seat) {
    const Player& player = *table.players[seat];
    const Bettor& bettor = table.betting.seats[seat];
    const bool playing = handRuns(table) && table.holdings[seat].dealtIn();
    // Outside a running hand an empty holding stands in, so nothing left over from the last one is
    // reported as current.
    const Holding holding = playing ? table.holdings[seat] : Holding{};
    // While cards are being chosen, only the player's own choice is given away. For the others, cs
    // tells that they have chosen but not what.
    const bool cardIsOpen = holding.openCard != 0 && (table.phase != Phase::OpenCard || seat == table.playerSeat);
    return Fields{{"st", seat},
                  {"id", player.id},
                  {"nn", player.nickname},
                  {"pn", player.avatar},
                  {"vc", player.voice},
                  {"vote", player.votedOut},
                  {"as", bettor.money},
                  {"pl", playing || bettor.live},
                  {"d", holding.folded()},
                  {"dcc", holding.foldedWith},
                  {"cd", playing ? cardList(visibleCards(table, seat)) : ""},
                  {"oc", cardIsOpen ? Value(holding.openCard) : Value("")},
                  {"cs", holding.openCard != 0},
                  {"cs2", holding.finalPair.has_value()},
                  {"if", playing && table.betting.first == seat},
                  {"bt", table.betting.turn == seat},
                  {"bst", playing ? bettingState(bettor.lastBet) : 0},
                  {"iai", bettor.allIn()},
                  {"isb", playsSidePot(table.betting, seat)},
                  {"draw_a", table.result.seats[seat].regameFee}}
        .add(honours(player));
}

// The common part of entry and snapshot, which add their own fields to it. The list holds every
// taken seat, the player's included.
Fields roomState(const TableState& table) {
    return {{"game", gameName(table.dealtAs())},
            {"draw_game", table.regame},
            {"st", table.playerSeat},
            {"rp", handRuns(table)},
            {"rs", static_cast<int>(table.phase)},
            {"tgm", pot(table.betting)},
            {"cl", eachSeated(table, [&](int seat) { return seatState(table, seat); })}};
}

Fields limits(const Betting& betting) {
    return {{"over_betting", betting.overBetting}, {"goverment_limit", capReached(betting)}};
}

// Money is read from the table rather than from the outcome, so the winnings must have been paid
// out before this is built.
Fields seatResult(const TableState& table, int seat) {
    const Outcome& outcome = table.result.seats[seat];
    return Fields{{"st", seat},
                  {"pl", table.holdings[seat].dealtIn()},
                  {"win", table.result.winner == seat},
                  {"jb", cardList(outcome.shown.value_or(Pair{}))},
                  {"po", outcome.shown ? gradeOf(*outcome.shown) : 0},
                  {"as", table.money(seat)},
                  {"oa", outcome.change},
                  {"da", outcome.bonusPaid},
                  {"ja", outcome.jackpot},
                  {"isai", outcome.wasAllIn},
                  {"fc", outcome.recharged},
                  {"draw", table.live(seat)},
                  {"draw_a", outcome.regameFee}}
        .add(honours(*table.players[seat]));
}

}  // namespace

std::string channelName(const Room& room) {
    return fmt::format("{}_{}", gameName(room.game), room.channel);
}

// Builds the name of every room there is and compares, so it accepts exactly what channelName
// produces, such as twoCard_3. Anything else, including a channel outside the range, gives
// nullopt.
std::optional<Room> parseChannelName(std::string_view name) {
    for (const Game game : {Game::TwoCard, Game::ThreeCard}) {
        for (int channel = 1; channel <= kUserRoomChannel; ++channel) {
            if (const Room room{game, channel}; channelName(room) == name) return room;
        }
    }
    return std::nullopt;
}

Message entry(const TableState& table) {
    return {3011, roomState(table).add({{"channel", channelName(table.room)},
                                        {"ia", table.room.seed()},
                                        {"star", table.room.starChips},
                                        {"vtc", table.kickVotesLeft}})};
}

// Carries the whole state at once, along with the running limits and the time that is left.
Message snapshot(const TableState& table, const Account& account, double secondsLeft) {
    return {3051, roomState(table)
                      .add(limits(table.betting))
                      .add({{"draw_49", table.result.fourNine},
                            {"cc", account.recharges},
                            {"result_time", std::lround(secondsLeft * 1000)},
                            {"ca", toCall(table.betting, table.betting.turn)}})};
}

// The player and the money must be in place already, as both are read from the seat.
Message arrival(const TableState& table, int seat) {
    const Player& player = *table.players[seat];
    return {3013, honours(player).add({{"seat", seat},
                                       {"asset", table.money(seat)},
                                       {"profile", player.avatar},
                                       {"nickname", player.nickname},
                                       {"id", player.id},
                                       {"voice", player.voice}})};
}

// Takes nothing from the seat itself but its number, so it can be built after the seat has been
// cleared.
Message departure(const TableState& table, int seat) {
    return {3014, {{"seat", seat}, {"vote_count", table.kickVotesLeft}}};
}

Message seatInformation(int seat, const Player& player) {
    return {3016,
            {{"seat", seat},
             {"totalScoreWin", player.wins},
             {"totalScoreLose", player.losses},
             {"scoreWin_room", player.winsHere},
             {"scoreLose_room", player.lossesHere},
             {"todayMoneyChange", player.moneyChange},
             {"all_in_count", player.allIns}}};
}

Message deal(const TableState& table) {
    const auto cards = [&](int seat) {
        Fields fields;
        // Fields are counted from 1, so a hand of two fills card1 and card2, with zeros for
        // everyone but the player.
        for (int number = 1; const int card : visibleCards(table, seat))
            fields.add(fmt::format("card{}", number++), card);
        return fields;
    };
    return {3121,
            {{"game", gameName(table.dealtAs())},
             {"draw_game", table.regame},
             {"clients", eachDealtIn(table, cards)},
             {"totalGameMoney", pot(table.betting)},
             {"nextSeat", table.phase == Phase::OpenCard ? table.betting.first : table.betting.turn}}};
}

// Shows the choice of every seat without hiding any, so it must not be built until all choices may
// be known.
Message openCards(const TableState& table) {
    const auto openCard = [&](int seat) { return Fields().add("openCard", table.holdings[seat].openCard); };
    return {3123, {{"clients", eachDealtIn(table, openCard)}}};
}

// No card is named, not even the player's; the entries give only money, turn and who is first.
Message lastCard(const TableState& table) {
    return {3124, {{"clients", eachDealtIn(table, [](int) { return Fields(); })}, {"nextSeat", table.betting.turn}}};
}

// Built after place, which has already moved the turn on. That is why the bettor's seat and the
// cost are passed in, while betting.turn stands for whoever comes next.
Message bet(const TableState& table, int seat, Money cost) {
    const Betting& betting = table.betting;
    const Holding& own = table.holdings[table.playerSeat];
    const auto sidePot = [&](int each) { return Fields().add("side_betting", playsSidePot(betting, each)); };
    const Fields action{{"seat", seat},
                        {"bettingState", bettingState(betting.seats[seat].lastBet)},
                        {"asset", table.money(seat)},
                        {"bettingStageAsset", cost},
                        {"bettingAsset", betting.seats[seat].staked}};
    // These first fields describe the player's own position, whoever made the bet.
    return {3311, limits(betting).add({{"playing", own.dealtIn()},
                                       {"betting", betting.turn == table.playerSeat},
                                       {"die", own.folded()},
                                       {"isFirst", betting.first == table.playerSeat},
                                       {"first_seat", betting.first},
                                       {"nextBetting", betting.turn},
                                       {"callAsset", toCall(betting, betting.turn)},
                                       {"totalAsset", pot(betting)},
                                       {"clients", eachDealtIn(table, sidePot)},
                                       {"betted", std::vector<Fields>(1, action)}})};
}

// Lists everybody seated, so those who sat the hand out appear too and are told apart by pl.
Message result(const TableState& table, const Account& account, bool blocked) {
    return {3127,
            {{"ad", table.result.allDie},
             {"draw_49", table.result.fourNine},
             {"cc", account.recharges},
             {"block", blocked},
             {"vc", table.kickVotesLeft},
             {"cl", eachSeated(table, [&](int seat) { return seatResult(table, seat); })}}};
}

// Whether the seat joined is read from its being live, so the answer must have been applied to the
// table, and any payment made, before this is called.
Message regameAnswer(const TableState& table, int seat) {
    return {3211,
            {{"seat", seat},
             {"join", table.live(seat)},
             {"betting_asset", table.betting.seats[seat].staked},
             {"total_asset", pot(table.betting)},
             {"asset", table.money(seat)}}};
}

}  // namespace darov::standin::messages
