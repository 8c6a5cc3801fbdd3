/*
 * Works out amounts, legality and turn order for a betting round on a Betting that the caller
 * owns. beginRound clears the marks of the last round and finds the first seat with something to
 * decide; place then charges one bet, records it and hands the turn on, until passTurn finds
 * nobody. isLegal, closestLegal and costOf answer for the seat in turn and change nothing. Stakes
 * run on across rounds, so what a seat has to call is its gap to the highest live stake.
 */
#include "standin/table/betting.h"

#include <algorithm>

namespace darov::standin {
namespace {

bool isRaise(Bet bet) {
    return bet != Bet::Check && bet != Bet::Call && bet != Bet::Die;
}

/// The highest stake that another live seat could still match; 0 when they are all all-in.
Money othersReach(const Betting& betting, int seat) {
    Money reach = 0;
    for (const int other : kAllSeats) {
        const Bettor& bettor = betting.seats[other];
        if (other == seat || !bettor.live || bettor.allIn()) continue;
        reach = std::max(reach, bettor.staked + std::min(bettor.money, betting.cap));
    }
    return reach;
}

// beginRound does not clear overBetting, so once a raise has been cut down, raising stays closed
// in the following rounds too.
bool raisingIsOpen(const Betting& betting, int seat) {
    return !betting.overBetting && !capReached(betting) && othersReach(betting, seat) > 0;
}

// A seat with nothing to call is asked once a round at most, and only while raising is open. When
// no seat must act, the round is over.
bool mustAct(const Betting& betting, int seat) {
    const Bettor& bettor = betting.seats[seat];
    if (!bettor.live || bettor.allIn() || liveCount(betting) < 2) return false;
    return toCall(betting, seat) > 0 || (!bettor.lastBet && raisingIsOpen(betting, seat));
}

void passTurn(Betting& betting, int from) {
    const auto order = seatsFrom(from);
    const auto next = std::ranges::find_if(order, [&](int seat) { return mustAct(betting, seat); });
    betting.turn = next == order.end() ? kNobody : *next;

    // Until somebody opens, the next to act counts as first, so folds push that place along.
    // Afterwards it moves only when its holder is no longer live.
    if (!betting.opened && betting.turn != kNobody) betting.first = betting.turn;
    for (const int seat : seatsFrom(betting.first)) {
        if (!betting.seats[seat].live) continue;
        betting.first = seat;
        break;
    }
}

/// The bet's face value, as far as the seat's money and the cap go.
Money affordable(const Betting& betting, Bet bet) {
    const Bettor& bettor = betting.seats[betting.turn];
    const Money call = toCall(betting, betting.turn);
    Money amount = 0;
    switch (bet) {
        case Bet::Check:
        case Bet::Die: break;
        case Bet::Pping: amount = betting.seed; break;
        case Bet::Ddadang: amount = 2 * call; break;
        // With 1000 in the pot and 200 to call, Half costs 200 + (1000 + 200) / 2 = 800, Quarter
        // 500 and Ddadang 400.
        case Bet::Half: amount = call + (pot(betting) + call) / 2; break;
        case Bet::Quarter: amount = call + (pot(betting) + call) / 4; break;
        case Bet::Call: amount = call; break;
    }
    return std::min({amount, bettor.money, betting.cap - bettor.staked});
}

}  // namespace

Money pot(const Betting& betting) {
    Money total = betting.fees;
    for (const Bettor& bettor : betting.seats) total += bettor.staked;
    return total;
}

Money highestStake(const Betting& betting) {
    Money highest = 0;
    for (const Bettor& bettor : betting.seats) {
        if (bettor.live) highest = std::max(highest, bettor.staked);
    }
    return highest;
}

int liveCount(const Betting& betting) {
    return static_cast<int>(std::ranges::count(betting.seats, true, &Bettor::live));
}

// Folded stakes do not count towards the highest, so a folded seat may get a negative result; a
// live one cannot.
Money toCall(const Betting& betting, int seat) {
    return seat == kNobody ? 0 : highestStake(betting) - betting.seats[seat].staked;
}

bool capReached(const Betting& betting) {
    return highestStake(betting) >= betting.cap;
}

bool playsSidePot(const Betting& betting, int seat) {
    return betting.seats[seat].allIn() && toCall(betting, seat) > 0;
}

void stake(Betting& betting, int seat, Money amount) {
    betting.seats[seat].money -= amount;
    betting.seats[seat].staked += amount;
}

void beginRound(Betting& betting, bool firstRound) {
    betting.firstRound = firstRound;
    betting.opened = false;
    for (Bettor& bettor : betting.seats) {
        bettor.lastBet.reset();
        bettor.raises = 0;
    }
    passTurn(betting, betting.first);
}

bool isLegal(const Betting& betting, Bet bet) {
    if (betting.turn == kNobody) return false;
    const Bettor& bettor = betting.seats[betting.turn];
    const Money call = toCall(betting, betting.turn);
    // After a check or a call, a seat may no longer raise in this round, only answer the raises of
    // others.
    const bool passed = bettor.lastBet == Bet::Check || bettor.lastBet == Bet::Call;
    const bool mayRaise = raisingIsOpen(betting, betting.turn) && !passed && bettor.money > call &&
                          bettor.raises < (betting.firstRound ? 1 : 2);
    const bool opensFreely = !betting.opened && !betting.firstRound;

    switch (bet) {
        case Bet::Check: return opensFreely;
        case Bet::Pping: return mayRaise && opensFreely;
        case Bet::Ddadang: return mayRaise && call > 0;
        case Bet::Half: return mayRaise;
        case Bet::Quarter: return mayRaise && (betting.opened || opensFreely);
        // A check opens the round too, so the seats behind it stay in with a call, which then
        // costs 0.
        case Bet::Call: return betting.opened;
        case Bet::Die: return true;
    }
    return false;
}

std::optional<Bet> closestLegal(const Betting& betting, Bet wish) {
    if (isLegal(betting, wish)) return wish;
    // A check never turns into a payment.
    if (wish == Bet::Check && toCall(betting, betting.turn) > 0) return std::nullopt;
    for (const Bet stay : {Bet::Check, Bet::Call}) {
        if (isLegal(betting, stay)) return stay;
    }
    return std::nullopt;
}

Money costOf(const Betting& betting, Bet bet) {
    const Money amount = affordable(betting, bet);
    if (!isRaise(bet)) return amount;
    // A seat with 200 staked that wants to add 800 pays only 500 if the others can reach 700 at
    // most. The highest stake is the floor because its owner may be all-in, and thus left out of
    // othersReach; without it a raise could cost less than a call.
    const Money useful = std::max(othersReach(betting, betting.turn), highestStake(betting));
    return std::min(amount, useful - betting.seats[betting.turn].staked);
}

Money place(Betting& betting, Bet bet) {
    const int seat = betting.turn;
    const Money cost = costOf(betting, bet);
    // Both amounts depend on the stakes, so they are compared before the money moves.
    betting.overBetting |= cost < affordable(betting, bet);
    betting.opened |= bet != Bet::Die;
    stake(betting, seat, cost);

    Bettor& bettor = betting.seats[seat];
    bettor.lastBet = bet;
    bettor.live = bet != Bet::Die;
    if (isRaise(bet)) ++bettor.raises;
    // mustAct and passTurn read live, lastBet and opened, so these have to be set by now.
    passTurn(betting, seat + 1);
    return cost;
}

}  // namespace darov::standin
