#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace darov::table {

/// An amount as the table writes it. From 1억 the last four digits are dropped, from 1조 the last eight; a negative
/// amount is never shortened.
std::string setMoneyText(std::int64_t money, bool starChips);
/// The same, always as game money.
std::string setMoneyText2(std::int64_t money);

inline constexpr int kChipPoolSize = 1000;

struct ChipStack {
    /// 1 for a chip worth 1, up to 11 for one worth 10,000,000,000.
    int number;
    int count;

    bool operator==(const ChipStack&) const = default;
};

/// The three largest kinds of chip in an amount, largest first, and no more than `room` chips in all.
std::vector<ChipStack> splitIntoChips(std::int64_t amount, int room);

/// The pot deserves the highlight in that channel.
bool isBigPot(int channel, std::int64_t pot);

}  // namespace darov::table
