/*
 * Draws all its values from one 64-bit state, so a replay needs the same calls in the same order.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace darov {

/// SplitMix64. Unlike the standard distributions it gives the same numbers everywhere, so a seed replays a game.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// Both ends included.
    int between(int low, int high) {
        // Needs low <= high. The 64-bit sum holds even the full int range; 1 to 6 gives a span of
        // 6.
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    float real(float low = 0, float high = 1) {
        // The top 24 bits fit a float exactly, so the fraction stays below 1.
        return low + (high - low) * static_cast<float>(next() >> 40) * 0x1p-24f;
    }
    bool chance(float probability) { return real() < probability; }

    template <class Range>
    const auto& pick(const Range& choices) {
        // The range must not be empty, and the result refers into it.
        return std::begin(choices)[next() % std::size(choices)];
    }

    template <class Range>
    void shuffle(Range& items) {
        // Each item swaps with one at or before it, from the back.
        for (auto left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[next() % left]);
    }

private:
    std::uint64_t state_;
};

}  // namespace darov
