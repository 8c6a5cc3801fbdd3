/*
 * Decides from the number of digits in a prize when the coin finishes by itself and how many
 * effects greet the prize.
 */
#include "lobby/mailbox/scratch_rules.h"

#include <string>

#include "core/state/money.h"

namespace darov {
namespace {

std::size_t digitCount(std::int64_t prize) {
    return std::to_string(magnitude(prize)).size();
}

float autoFinishBelow(std::int64_t prize) {
    switch (digitCount(prize)) {
        case 7: return 0.21773f;
        case 8: return 0.15677f;
        case 9: return 0.095819f;
        case 10: return 0.07132f;
        default: return 0;
    }
}

}  // namespace

// For 3,000,000, with seven digits, a coin let go at 0.2 goes on by itself and one at 0.22 stays.
// Prizes without a case above have the limit 0, so they never finish this way.
bool finishesByItself(std::int64_t prize, float coin) {
    return coin > 0 && coin < autoFinishBelow(prize);
}

int revealEffectCount(std::int64_t prize) {
    if (digitCount(prize) != 7) return 3;
    return prize < 5'000'000 ? 1 : 2;
}

}  // namespace darov
