#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "standin/table/betting.h"
#include "standin/table/showdown.h"

namespace darov::standin {
namespace {

using enum Bet;

// Adding 100 to a card gives the other card of the same number, so {1, 101} is a pair. Plain hands
// count the last digit of the sum: {2, 5} makes 7 and loses to {2, 6} with 8, while {3, 7} makes
// 0.
TEST(Showdown, WhoWins) {
    const struct {
        const char* what;
        std::vector<Pair> hands;
        int winner;
        std::vector<int> regame = {};
        bool fourNine = false;
    } cases[] = {
        {"higher points", {{2, 5}, {2, 6}}, 1},
        {"세륙 over nine points", {{4, 6}, {2, 7}}, 0},
        {"1땡 over 알리", {{1, 101}, {102, 1}}, 0},
        {"땡잡이 catches 1땡", {{1, 101}, {3, 7}}, 1},
        {"땡잡이 catches 9땡", {{9, 109}, {3, 7}, {1, 2}}, 1},
        {"but not 장땡", {{10, 110}, {3, 7}, {5, 105}}, 0},
        {"땡잡이 alone is no points", {{3, 7}, {5, 6}}, 1},
        {"and ties with none", {{3, 7}, {2, 8}}, kNobody, {0, 1}},
        {"암행어사 arrests 13광땡", {{1, 3}, {4, 7}, {10, 110}}, 1},
        {"and 18광땡", {{1, 8}, {4, 7}}, 1},
        {"but not 38광땡", {{3, 8}, {4, 7}}, 0},
        {"nor 장땡", {{10, 110}, {4, 7}}, 0},
        {"암행어사 alone is one point", {{4, 7}, {2, 8}}, 0},
        {"and ties with one", {{4, 7}, {5, 6}, {2, 8}}, kNobody, {0, 1}},
        {"구사 against 알리", {{104, 9}, {1, 2}, {5, 6}}, kNobody, {0, 1, 2}, true},
        {"구사 against a worse hand", {{104, 9}, {2, 8}}, kNobody, {0, 1}, true},
        {"구사 against 1땡", {{104, 9}, {1, 101}}, 1},
        {"구사 beside a caught 땡", {{104, 9}, {5, 105}, {3, 7}}, 2},
        {"the high 구사 against 9땡 or less", {{4, 9}, {8, 108}, {3, 7}}, kNobody, {0, 1, 2}, true},
        {"the high 구사 against 장땡", {{4, 9}, {10, 110}}, 1},
        {"a tie for second place", {{1, 2}, {101, 102}, {5, 105}}, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        PerSeat<std::optional<int>> grades;
        // Seats beyond the listed hands keep an empty grade, and so take no part in the verdict.
        std::ranges::transform(each.hands, grades.begin(), gradeOf);
        PerSeat<bool> regame{};
        for (const int seat : each.regame) regame[seat] = true;

        const Verdict verdict = judge(grades);
        EXPECT_EQ(verdict.winner, each.winner);
        EXPECT_EQ(verdict.regame, regame);
        EXPECT_EQ(verdict.fourNine, each.fourNine);
    }
}

// The stakes are paid out in layers. With 30, 100 and 100 staked and seat 0 strongest, seat 0 wins
// 3 * 30 = 90 and the better of the others takes 2 * 70 = 140. In the tied case 3 * 11 = 33 is
// split into 17 and 16, the odd coin going to the lower seat. With a floor of 10, stakes of 50
// count for 40 each, which makes 80.
TEST(Showdown, SidePots) {
    constexpr std::nullopt_t out = std::nullopt;
    const struct {
        const char* what;
        PerSeat<Money> stakes;
        Strengths strengths;
        PerSeat<Money> paid;
        Money floor = 0;
    } cases[] = {
        {"one pot", {100, 100, 10}, {5, 7, out}, {0, 210, 0}},
        {"a short all-in wins", {30, 100, 100}, {9, 5, 7}, {90, 0, 140}},
        {"a short all-in loses", {30, 100, 100}, {1, 5, 7}, {0, 0, 230}},
        {"three layers and a fold", {10, 50, 100, 100, 70}, {9, 8, 1, 2, out}, {50, 160, 0, 120, 0}},
        {"an uncalled bet goes back", {40, 100}, {9, 1}, {80, 60}},
        {"a tied side pot splits, odd coin and all", {10, 21, 21, 21}, {9, 5, 5, out}, {40, 17, 16, 0}},
        {"nobody covers the top", {10, 10, 50}, {3, 2, out}, {30, 0, 40}},
        {"only what lies above the floor", {10, 10, 50, 50}, {9, 9, 1, 2}, {0, 0, 0, 80}, 10},
    };
    for (const auto& each : cases) EXPECT_EQ(payOut(each.stakes, each.strengths, each.floor), each.paid) << each.what;
}

/// Three seats that have each put in a seed of 100.
Betting roundWith(bool firstRound, std::array<Money, 3> money = {100'000, 100'000, 100'000}, Money cap = 1'000'000) {
    Betting betting{.seed = 100, .cap = cap};
    for (int seat = 0; seat < 3; ++seat) betting.seats[seat] = {.money = money[seat], .staked = 100, .live = true};
    beginRound(betting, firstRound);
    return betting;
}

// A raise costs the call plus a share of the pot as it stands after calling. After an opening Half
// of 150 the pot is 450, so the next Half costs 150 + 600 / 2 = 450 and Quarter 150 + 600 / 4 =
// 300. Costs are cut to the player's money, to what the others can match and to the cap: with a
// cap of 220 and 100 already staked, 120 remain.
TEST(Betting, WhatMayBeBetAndWhatItCosts) {
    const struct {
        const char* what;
        Betting betting;
        std::vector<Bet> before;
        std::map<Bet, Money> offered;
    } cases[] = {
        {"opening the hand", roundWith(true), {}, {{Half, 150}}},
        {"opening after a fold", roundWith(true), {Die}, {{Half, 150}}},
        {"facing a bet", roundWith(true), {Half}, {{Ddadang, 300}, {Half, 450}, {Quarter, 300}, {Call, 150}}},
        {"one raise in the first round", roundWith(true), {Half, Ddadang, Call}, {{Call, 150}}},
        {"opening the last round", roundWith(false), {}, {{Check, 0}, {Pping, 100}, {Half, 150}, {Quarter, 75}}},
        {"after a check", roundWith(false), {Check}, {{Half, 150}, {Quarter, 75}, {Call, 0}}},
        {"no raise after checking", roundWith(false), {Check, Half, Call}, {{Call, 150}}},
        {"a second raise in the last round",
         roundWith(false),
         {Pping, Ddadang, Die},
         {{Ddadang, 200}, {Half, 450}, {Quarter, 275}, {Call, 100}}},
        {"but no third", roundWith(false), {Pping, Ddadang, Die, Ddadang, Ddadang}, {{Call, 100}}},
        {"short of the call", roundWith(true, {1000, 60, 1000}), {Half}, {{Call, 60}}},
        {"short of the raise", roundWith(true, {90, 1000, 1000}), {}, {{Half, 90}}},
        {"no more than the others have", roundWith(true, {1000, 20, 70}), {}, {{Half, 70}}},
        {"nothing to raise against", roundWith(true, {90, 1000, 1000}), {Half, Die}, {{Call, 90}}},
        {"the legal cap", roundWith(true, {1000, 1000, 1000}, 220), {Half}, {{Call, 120}}},
    };
    // Takes a copy, because place() changes the betting and the table of cases is constant.
    for (auto each : cases) {
        SCOPED_TRACE(each.what);
        for (const Bet bet : each.before) {
            ASSERT_TRUE(isLegal(each.betting, bet));
            place(each.betting, bet);
        }
        std::map<Bet, Money> offered;
        for (const Bet bet : {Check, Pping, Ddadang, Half, Quarter, Call}) {
            if (isLegal(each.betting, bet)) offered[bet] = costOf(each.betting, bet);
        }
        // Comparing whole maps also fails when a bet is legal that the case does not list.
        EXPECT_EQ(offered, each.offered);
    }
}

TEST(Betting, AReservedRaiseThatCameTooLateCallsButACheckNeverPays) {
    Betting betting = roundWith(true, {1000, 20, 70});
    // Half of the pot would be 150, but the richest opponent has 70. Cutting the bet to that sets
    // overBetting, which closes further raises.
    place(betting, Half);
    EXPECT_TRUE(betting.overBetting);
    EXPECT_EQ(closestLegal(betting, Half), Call);
    // No substitute is given, since the nearest bet would cost money that a check did not agree
    // to.
    EXPECT_EQ(closestLegal(betting, Check), std::nullopt);
}

}  // namespace
}  // namespace darov::standin
