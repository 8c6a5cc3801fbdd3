#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Amounts come from the server and may be anything, so sums stop at the ends of the range instead of wrapping.
namespace darov {

inline constexpr std::int64_t kMostMoney = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kLeastMoney = std::numeric_limits<std::int64_t>::min();

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? kMostMoney : kLeastMoney;
}

constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? kMostMoney : kLeastMoney;
}

constexpr std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? kMostMoney : kLeastMoney;
}

constexpr int saturatingInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The size of an amount without its sign; the lowest amount has one too.
constexpr std::uint64_t magnitude(std::int64_t amount) {
    const auto bits = static_cast<std::uint64_t>(amount);
    return amount < 0 ? 0 - bits : bits;
}

}  // namespace darov
