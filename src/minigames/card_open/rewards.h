#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace darov::cardopen {

inline constexpr int kPrice = 30;

struct Reward {
    const char* title;
    /// The pair that the board shows for it.
    std::array<int, 2> example;
    /// Before any doubling; 0 for the hand that is played again.
    std::int64_t rewardAsset;
};

/// The board, from the top. It only informs: the prize is whatever the server says.
inline constexpr std::array<Reward, 8> kRewards{{
    {"38광땡", {3, 8}, 10'000'000},
    {"광땡", {1, 8}, 7'000'000},
    {"장땡", {10, 110}, 4'500'000},
    {"1땡 ~ 9땡", {9, 109}, 3'000'000},
    {"알리 ~ 세륙", {1, 2}, 2'000'000},
    {"갑오", {2, 7}, 1'000'000},
    {"그 밖의 패", {105, 106}, 500'000},
    {"구사", {4, 9}, 0},
}};

enum class Outcome { Bright38, BigWin, NormalWin, Again };

std::size_t rewardRow(int grade);
Outcome outcomeOf(int grade);
std::string handTitle(int firstCard, int secondCard);
std::int64_t doubled(std::int64_t amount, int times);
/// One that most of the great hands begin with.
bool isGoodFirstCard(int card);

}  // namespace darov::cardopen
