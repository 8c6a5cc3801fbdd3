#pragma once

namespace darov {

inline constexpr int kTopMedalLevel = 17;

/// The medal that a number of all-ins has earned; 0 for none.
int getMedalLevel(int allinCount);

/// All-ins still missing for the next medal; 0 at the top.
int getRemainNextMedal(int allinCount);

}  // namespace darov
