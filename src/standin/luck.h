#pragma once

#include <optional>
#include <utility>

namespace darov::standin {

/// Outcomes fixed in advance. Each is used once, and then chance decides again.
struct Luck {
    /// 0 to 7.
    std::optional<int> rouletteSlice;
    /// The card ids of the card-open game's next round.
    std::optional<std::pair<int, int>> openedCards;
    std::optional<bool> jewelUpgrades;
    /// 1 for 3광, 2 for 8광. It falls to the round that is open when the client next asks.
    std::optional<int> gwangResult;

    /// While set, nobody else is heard to win a jackpot or a jewel.
    bool noNews = false;
};

/// The fixed outcome if there is one, which is then forgotten; otherwise `drawn`.
template <class Outcome>
Outcome fixedOr(std::optional<Outcome>& fixed, Outcome drawn) {
    return std::exchange(fixed, std::nullopt).value_or(std::move(drawn));
}

}  // namespace darov::standin
