/*
 * Ranks a count of all-ins by binary search in an ascending table.
 */
#include "core/state/medals.h"

#include <algorithm>
#include <array>

namespace darov {
namespace {

/// The fewest all-ins of each level.
constexpr std::array<int, kTopMedalLevel> kLadder{1,    51,   126,  201,  301,  401,  501,  701,  901,
                                                  1101, 1601, 2101, 2601, 3601, 5001, 7001, 20001};

}  // namespace

// Counts the thresholds at or below the count: 51 passes 1 and 51, so level 2.
int getMedalLevel(int allinCount) {
    return static_cast<int>(std::ranges::upper_bound(kLadder, allinCount) - kLadder.begin());
}

int getRemainNextMedal(int allinCount) {
    const auto next = std::ranges::upper_bound(kLadder, allinCount);
    // A negative count is taken as 0; 60 gives 126 - 60 = 66.
    return next == kLadder.end() ? 0 : *next - std::max(allinCount, 0);
}

}  // namespace darov
