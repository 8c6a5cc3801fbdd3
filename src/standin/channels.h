#pragma once

#include <array>
#include <cstdint>

namespace darov::standin {

enum class Game { TwoCard = 1, ThreeCard };

struct Channel {
    std::int64_t minimum;
    /// 0 for none.
    std::int64_t maximum;
    int seedMoney;

    bool admits(std::int64_t money) const { return money >= minimum && (maximum == 0 || money <= maximum); }
};

/// Channels 1 to 6; the sixth holds the user-made rooms.
inline constexpr std::array<Channel, 6> kChannels{{
    {20'000, 100'000'000, 10'000},
    {10'000'000, 0, 100'000},
    {50'000'000, 0, 500'000},
    {500'000'000, 0, 5'000'000},
    {5'000'000'000, 0, 50'000'000},
    {1'000'000, 0, 10'000},
}};

inline constexpr int kUserRoomChannel = 6;
/// The table shows its seed money as a picture: assets/art/table/seed_money.txt lists this and the channels' values.
inline constexpr int kStarChipSeed = 1;

}  // namespace darov::standin
