/*
 * Ends a deal by grading the live seats, having judge compare them, and then either paying out the
 * whole pot or keeping it for a re-game. Payments change the seats' money in `betting`, while
 * `result` collects what the reply must tell. After a 구사, joinRegame lets a folded seat buy back
 * in, and whatever it pays beyond its call waits in `fees` until payWinner hands it over.
 */
#include "standin/table/settlement.h"

#include <algorithm>
#include <utility>

#include "standin/account.h"

namespace darov::standin {
namespace {

/// Shares out the stakes above `floor`; the rest stays in the pot.
void payAbove(Betting& betting, const Strengths& strengths, Money floor) {
    // The stakes are copied first because payOut needs them as they were played, while the loop
    // lowers each one to `floor` at most.
    PerSeat<Money> stakes{};
    std::ranges::transform(betting.seats, stakes.begin(), &Bettor::staked);
    const auto paid = payOut(stakes, strengths, floor);
    for (const int seat : kAllSeats) {
        credit(betting.seats[seat].money, paid[seat]);
        betting.seats[seat].staked = std::min(stakes[seat], floor);
    }
}

void collectBonus(TableState& table) {
    Result& result = table.result;
    const Outcome& won = result.seats[result.winner];
    // An all-in wins no more than it staked.
    if (!won.shown || won.wasAllIn) return;

    for (const int seat : kAllSeats) {
        Outcome& lost = result.seats[seat];
        if (seat == result.winner || !lost.shown) continue;
        // The pots are paid by now, so a returned stake counts towards what the loser can owe.
        // With a seed of 100 and a winner at kOnePair the bonus is 500, but a loser left with 300
        // pays 300.
        lost.bonusPaid = std::min(ddaengBonus(gradeOf(*won.shown), table.betting.seed), table.money(seat));
        table.betting.seats[seat].money -= lost.bonusPaid;
        credit(table.betting.seats[result.winner].money, lost.bonusPaid);
    }
}

void payWinner(TableState& table, const Verdict& verdict) {
    Betting& betting = table.betting;
    payAbove(betting, verdict.strengths, 0);
    credit(betting.seats[verdict.winner].money, std::exchange(betting.fees, 0));
    collectBonus(table);
    betting.first = verdict.winner;

    for (const int seat : kAllSeats) {
        betting.seats[seat].live = false;
        if (!table.moneyBefore[seat]) continue;
        Player& player = *table.players[seat];
        // Measured from before the antes, so it spans any re-games too.
        const Money change = table.money(seat) - *table.moneyBefore[seat];
        table.result.seats[seat].change = change;
        player.moneyChange += change;
        ++(seat == verdict.winner ? player.wins : player.losses);
        ++(seat == verdict.winner ? player.winsHere : player.lossesHere);
        if (table.money(seat) == 0) ++table.result.allIns;
    }
    table.players[verdict.winner]->allIns += table.result.allIns;
}

// With the re-game's seats staked to 300 and a folded one to 500, 200 goes back to the folded seat
// and 300 from each stays in.
void carryOver(TableState& table, const Verdict& verdict) {
    Betting& betting = table.betting;
    for (const int seat : kAllSeats) betting.seats[seat].live = verdict.regame[seat];
    // A side pot that none of the re-game's players has a claim on is decided now.
    payAbove(betting, verdict.strengths, highestStake(betting));
    if (!verdict.fourNine) return;

    for (const int seat : kAllSeats) {
        if (!table.holdings[seat].folded()) continue;
        // The fee covers at least what the seat is behind, which keeps the surplus in joinRegame
        // from going negative.
        const Money fee = std::max(pot(betting) / 2, toCall(betting, seat));
        const bool lawful = betting.seats[seat].staked + fee <= betting.cap;
        table.result.seats[seat].regameFee = lawful ? fee : Outcome::kFeeAboveCap;
    }
}

}  // namespace

void settle(TableState& table) {
    Result& result = table.result = {.allDie = liveCount(table.betting) == 1};
    PerSeat<std::optional<int>> grades;
    for (const int seat : kAllSeats) {
        if (!table.live(seat)) continue;
        const Holding& holding = table.holdings[seat];
        Outcome& outcome = result.seats[seat];
        outcome.wasAllIn = table.betting.seats[seat].allIn();
        if (!result.allDie) outcome.shown = holding.finalPair.value_or(bestPair(holding.cards));
        // A lone survivor gets grade 0 so that judge still has a hand to choose, though no cards
        // are shown.
        grades[seat] = outcome.shown ? gradeOf(*outcome.shown) : 0;
    }

    const Verdict verdict = judge(grades);
    result.winner = verdict.winner;
    result.fourNine = verdict.fourNine;
    table.regame = verdict.winner == kNobody;
    table.phase = Phase::Waiting;
    table.betting.overBetting = false;
    if (table.regame) {
        carryOver(table, verdict);
    } else {
        payWinner(table, verdict);
    }
}

void joinRegame(TableState& table, int seat) {
    Betting& betting = table.betting;
    // With a fee of 500 and 200 to call, 200 becomes a stake and 300 goes to `fees`, outside the
    // side pots.
    const Money behind = toCall(betting, seat);
    const Money surplus = table.result.seats[seat].regameFee - behind;
    stake(betting, seat, behind);
    betting.seats[seat].money -= surplus;
    betting.fees += surplus;
    betting.seats[seat].live = true;
}

}  // namespace darov::standin
