/*
 * Keeps the order of the betting buttons as one preference per position, with keys counted from 1.
 */
#include "core/state/betting_order.h"

#include <algorithm>
#include <string>

#include "platform/io/preferences.h"

namespace darov {
namespace {

std::string keyOf(std::size_t position) {
    return "Button_" + std::to_string(position + 1);
}

}  // namespace

BettingOrder storedBettingOrder() {
    BettingOrder order;
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = preferences().getInt(keyOf(i), kDefaultBettingOrder[i]);
    // A stored 2, 2, 3, 4, 5, 6 repeats a button, so the default is returned.
    return std::ranges::is_permutation(order, kDefaultBettingOrder) ? order : kDefaultBettingOrder;
}

void storeBettingOrder(const BettingOrder& order) {
    for (std::size_t i = 0; i < order.size(); ++i) preferences().setInt(keyOf(i), order[i]);
}

}  // namespace darov
