/*
 * Runs a betting game with eight rounds a day, numbered on from day to day. A bet is stored in the
 * account with its round's result, and tick() settles it once the round number has moved on. The
 * settled bet then waits in lastGwangBet until the next request for the rounds reports it. Both
 * request handlers call tick() first, so that a bet from an earlier round is settled before they
 * read or replace it.
 */
#include "standin/features/gwang_select.h"

#include <algorithm>
#include <array>

#include "standin/features/missions.h"

namespace darov::standin {
namespace {

constexpr int kRoundsPerDay = 8;
constexpr double kRoundSeconds = 3 * 3600;
/// The last minute, less the second that the client adds to the time left and the second between its clock's ticks.
constexpr double kClosedSeconds = 58;
constexpr std::array kStakes{5, 50, 250, 500, 1000};

// Numbers the rounds of a day from 1: round 8005 leaves 5 when divided by 8, so it is the sixth.
int numberInDay(int round) {
    return round % kRoundsPerDay + 1;
}

}  // namespace

GwangSelect::GwangSelect(Server& server) : Feature(server) {
    on(6020, &GwangSelect::bet);
    on(6030, &GwangSelect::sendRounds);
}

void GwangSelect::tick() {
    Account& player = account();
    if (player.gwangBet.pick == 0 || player.gwangBet.round == currentRound()) return;

    // Emptying the open bet as it is copied makes the settlement happen once.
    const GwangBet& settled = player.lastGwangBet = std::exchange(player.gwangBet, {});
    if (settled.pick != settled.result) return;
    // The stake was taken when the bet was placed, so a stake of 50 pays 100 in all, a gain of 50.
    post(player, Reward::StarChips, std::int64_t{2} * settled.starChips, "광선택 게임 당첨");
    advanceMission(player, Goal::GwangSelectWin);
}

void GwangSelect::sendRounds() {
    tick();
    const int round = currentRound();
    std::vector<Fields> past;
    // Starts at the day's first round: in round 8005 it lists 8000 to 8004.
    for (int earlier = round - round % kRoundsPerDay; earlier < round; ++earlier) {
        past.push_back({{"num", numberInDay(earlier)}, {"result", resultOf(earlier)}});
    }
    const int result = resultOf(round);
    // Cleared as it is read, so that a settled bet is reported once; a later request gets zeros.
    const GwangBet last = std::exchange(account().lastGwangBet, {});
    send(6031, {{"game_reult", past},
                {"now", numberInDay(round)},
                {"my_num", last.pick == 0 ? 0 : numberInDay(last.round)},
                {"my_select", last.pick},
                {"my_result", last.result},
                {"my_starchip", last.starChips},
                {"result", result},
                {"this_my_select", account().gwangBet.pick},
                {"this_my_starchip", account().gwangBet.starChips},
                {"remain_time", secondsLeft()}});
}

void GwangSelect::bet(const Request& request) {
    tick();
    Account& player = account();
    if (player.gwangBet.pick != 0) return send(6023);

    // The client checks all else before it asks; there is no answer for a bet refused.
    if (!isPayable(request) || !takesBets()) return;
    // isPayable() has found both numbers present and in range, so they can be dereferenced here.
    const int pick = *request.numberIn("point", 1, 2);
    const int stake = static_cast<int>(*request.number("star_chip"));
    if (!charge(player.starChips, stake)) return;
    player.gwangBet = {currentRound(), pick, stake, resultOf(currentRound())};
    send(6021, {{"coin", player.starChips}, {"this_my_select", pick}, {"this_my_starchip", stake}});
}

bool GwangSelect::isPayable(const Request& request) const {
    const auto stake = request.number("star_chip");
    return request.numberIn("point", 1, 2) && stake && std::ranges::count(kStakes, *stake) > 0 &&
           account().starChips >= *stake;
}

bool GwangSelect::takesBets() const {
    // The difference is negative until the round ends: with 60 seconds left it is -60 and bets are
    // taken, with 30 left they are not.
    return now().secondsSince(roundEnd()) < -kClosedSeconds;
}

bool GwangSelect::hasBet() const {
    return account().gwangBet.pick != 0 && account().gwangBet.round == currentRound();
}

int GwangSelect::currentRound() const {
    // On day 1000, 20,000 seconds after its start, this is 8000 + 1 = 8001. That is the day's
    // second round, which roundEnd() puts at 21,600 seconds.
    return today() * kRoundsPerDay + static_cast<int>(now().secondsSince(server().startOf(today())) / kRoundSeconds);
}

DateTime GwangSelect::roundEnd() const {
    return server().startOf(today()).plusSeconds(numberInDay(currentRound()) * kRoundSeconds);
}

std::int64_t GwangSelect::secondsLeft() const {
    return server().secondsUntil(roundEnd());
}

int GwangSelect::resultOf(int round) {
    // A fixed result is used up by the current round and remembered for it. An open bet already
    // carries a result, so that is overwritten to match.
    if (auto& fixed = server().luck().gwangResult; fixed && round == currentRound()) {
        fixedResults_[round] = *std::exchange(fixed, std::nullopt);
        if (account().gwangBet.pick != 0) account().gwangBet.result = fixedResults_[round];
    }
    if (fixedResults_.contains(round)) return fixedResults_[round];
    // From the round's number alone, so that the day's history reads the same after a restart.
    return Random(static_cast<std::uint64_t>(round)).between(1, 2);
}

}  // namespace darov::standin
