#pragma once

#include <array>
#include <cstdint>

namespace darov::standin {

/// Game money, or star chips at a star-chip table.
using Money = std::int64_t;

inline constexpr int kSeats = 5;
inline constexpr int kNobody = -1;

template <class T>
using PerSeat = std::array<T, kSeats>;

/// Every seat in playing order, beginning with `first`.
constexpr PerSeat<int> seatsFrom(int first) {
    PerSeat<int> order{};
    for (int step = 0; step < kSeats; ++step) order[step] = (first + step) % kSeats;
    return order;
}

inline constexpr PerSeat<int> kAllSeats = seatsFrom(0);

}  // namespace darov::standin
