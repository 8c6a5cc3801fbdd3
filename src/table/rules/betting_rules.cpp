/*
 * Turns the state of a turn into the buttons to light and the amounts to print on them, and
 * translates betting states into bets and their picture names. The functions keep no state.
 */
#include "table/rules/betting_rules.h"

#include <algorithm>

#include "core/state/money.h"

namespace darov::table {
namespace {

std::int64_t raiseAmount(std::int64_t pot, std::int64_t call, int divisor) {
    // The raise is a share of the pot as it stands after the call. With a pot of 10,000 and a call
    // of 2,000, half is 2,000 + 12,000 / 2 = 8,000 and quarter is 5,000. Saturating sums keep huge
    // pots from overflowing.
    return saturatingAdd(call, saturatingAdd(pot, call) / divisor);
}

}  // namespace

std::string_view betWord(Bet bet) {
    // Indexed by Bet, so the words must keep the order of that enum.
    constexpr std::array<std::string_view, kBetCount> kWords{"check",   "pping", "tadang", "half",
                                                             "quarter", "call",  "die"};
    return kWords[bet];
}

Bet betOfState(int state) {
    switch (state) {
        case kStatePping: return kPping;
        case kStateTadang: return kTadang;
        case kStateHalf: return kHalf;
        case kStateQuarter: return kQuarter;
        case kStateCall: return kCall;
        case kStateDie: return kDie;
        default: return kCheck;
    }
}

LitButtons litButtons(const Turn& turn) {
    LitButtons lit;
    lit[kDie] = true;
    if (turn.opens) {
        lit[kCheck] = turn.smallOpenings;
        lit[kPping] = lit[kQuarter] = turn.smallOpenings && turn.mayRaise;
        lit[kHalf] = turn.mayRaise;
        return lit;
    }
    lit[kCall] = true;
    lit[kTadang] = turn.mayRaise && turn.callMoney > 0 && turn.money > turn.callMoney && !turn.hasCalled;
    // With nothing to call, half and quarter stay lit although tadang is dark.
    lit[kHalf] = lit[kQuarter] = lit[kTadang] || (turn.mayRaise && turn.callMoney == 0);
    return lit;
}

std::int64_t halfAmount(std::int64_t pot, std::int64_t call) {
    return raiseAmount(pot, call, 2);
}

std::int64_t quarterAmount(std::int64_t pot, std::int64_t call) {
    return raiseAmount(pot, call, 4);
}

}  // namespace darov::table
