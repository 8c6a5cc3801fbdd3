#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

/// What the player is offered. The server decides what a bet costs and whether it stands.
namespace darov::table {

/// The buttons, in the order of their request codes.
enum Bet { kCheck, kPping, kTadang, kHalf, kQuarter, kCall, kDie, kBetCount };

/// Values of User::bettingState. Any other is a check.
enum BettingState {
    kNotActed = 0,
    kStatePping = 2,
    kStateTadang = 3,
    kStateHalf = 4,
    kStateCall = 5,
    kStateDie = 6,
    kStateQuarter = 8,
};

constexpr bool isRaise(int state) {
    return state == kStatePping || state == kStateTadang || state == kStateHalf || state == kStateQuarter;
}

/// A player who has staked this much in a hand raises no more.
inline constexpr std::int64_t kRaiseCeiling = 150'000'000'000;

/// How the pictures of buttons and labels name a bet.
std::string_view betWord(Bet bet);
Bet betOfState(int state);

struct Turn {
    /// Nobody has bet in this round, and the player is the one to open it.
    bool opens = false;
    /// Check, 삥 and quarter may open a round only once the last card is out.
    bool smallOpenings = false;
    bool mayRaise = false;
    bool hasCalled = false;
    std::int64_t money = 0;
    std::int64_t callMoney = 0;
};

/// By Bet.
using LitButtons = std::bitset<kBetCount>;
LitButtons litButtons(const Turn& turn);

/// What the two buttons print.
std::int64_t halfAmount(std::int64_t pot, std::int64_t call);
std::int64_t quarterAmount(std::int64_t pot, std::int64_t call);

}  // namespace darov::table
