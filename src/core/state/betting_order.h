#pragma once

#include <array>

namespace darov {

/// The ids of the table's betting buttons from the left: 1 die, 2 삥, 3 따당, 4 call, 5 quarter, 6 half.
using BettingOrder = std::array<int, 6>;

inline constexpr BettingOrder kDefaultBettingOrder{1, 2, 3, 4, 5, 6};

/// The default order unless what is stored holds each button exactly once.
BettingOrder storedBettingOrder();
void storeBettingOrder(const BettingOrder& order);

}  // namespace darov
