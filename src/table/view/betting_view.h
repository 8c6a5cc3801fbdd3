#pragma once

#include "table/rules/betting_rules.h"
#include "table/view/widgets.h"

namespace darov::table {

inline constexpr std::array kReservableBets{kDie, kCall, kHalf};

/// Arrays are by Bet. Buttons are named by their word: "halfButton", "halfButtonResv".
struct BettingView {
    std::array<Ref<TableButton>, kBetCount> bettingButtonObj;
    Ref<Label> halfMoneyText;
    Ref<Label> quarterMoneyText;

    /// Holds the reservation buttons, each over the button it reserves, and their ticks.
    Ref<Node> bettingResvButtonObj;
    std::array<Ref<TableButton>, kBetCount> resvButton;
    std::array<Ref<Node>, kBetCount> resvCheckObj;

    /// On the half or quarter button. Without an amount the face has no bar for it, so nothing looks missing.
    void printAmount(Bet bet, std::string amount) const;
};

/// `order` is from left to right. Check shares its place with call.
BettingView buildBettingButtons(const Ref<Node>& row, const std::array<Bet, 6>& order);

}  // namespace darov::table
