#pragma once

#include <array>
#include <cstdint>

// The coin of a lottery card is dragged from 1, at the right, down to 0.
namespace darov {

/// Each cover is gone once the coin is below its value.
inline constexpr std::array kCoverThresholds{0.005f, 0.1f,  0.16f, 0.22f, 0.29f, 0.38f, 0.45f, 0.5f,
                                             0.54f,  0.64f, 0.73f, 0.82f, 0.87f, 0.92f, 0.94f};

/// Whether a coin that is let go there has shown enough of the prize to go the rest of the way by itself.
bool finishesByItself(std::int64_t prize, float coin);

/// How many effects greet the prize: 1 to 3.
int revealEffectCount(std::int64_t prize);

}  // namespace darov
