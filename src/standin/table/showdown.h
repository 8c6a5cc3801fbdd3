#pragma once

#include <optional>
#include <span>

#include "standin/table/seats.h"

namespace darov::standin {

using Pair = std::array<int, 2>;

int gradeOf(Pair pair);

/// What a hand is worth when no special power applies: 구사 3 points, 암행어사 1, 땡잡이 0.
int plainStrength(int grade);

/// The pair to play out of two or three cards.
Pair bestPair(std::span<const int> cards);

/// Nothing for a seat that is out of the hand.
using Strengths = PerSeat<std::optional<int>>;

struct Verdict {
    /// Higher wins, with the special hands' powers applied.
    Strengths strengths;
    /// kNobody calls for a re-game.
    int winner = kNobody;
    bool fourNine = false;
    /// Who plays it: the tied seats, or after a 구사 all who showed.
    PerSeat<bool> regame{};
};

/// `grades` holds at least one hand.
Verdict judge(const PerSeat<std::optional<int>>& grades);

/// Shares out what was staked above `floor`. Nobody wins more from a seat than they staked themselves, equal hands
/// split, and what no hand covers goes back to its owner.
PerSeat<Money> payOut(const PerSeat<Money>& stakes, const Strengths& strengths, Money floor = 0);

/// What each loser at the showdown owes on top to a winner with this grade.
Money ddaengBonus(int grade, Money seed);

}  // namespace darov::standin
