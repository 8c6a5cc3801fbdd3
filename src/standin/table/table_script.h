#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "standin/table/betting.h"

namespace darov::standin {

/// What a test fixes about the table; chance decides whatever it leaves open. It may be changed at any time.
///
///     tables.script() = TableScript::calm(2);
///     tables.script().deals = {{{{3, 8}, {1, 2}, {5, 6}}}};
///     tables.script().bets[2] = {Bet::Ddadang, Bet::Die};
struct TableScript {
    /// The player sits in seat 0 and bets first; the computer players, in the next seats, keep quiet and call.
    static TableScript calm(int opponents) {
        return {.playerSeat = 0,
                .firstSeat = 0,
                .joinMidHand = false,
                .computers = opponents,
                .quiet = true,
                .usualBet = Bet::Call};
    }

    // Read when the player sits down.
    std::optional<int> playerSeat;
    /// Who bets first until somebody has won.
    std::optional<int> firstSeat;
    /// The player arrives while a hand is being dealt, and waits for the next. Unset, chance decides, but never at a
    /// quiet table.
    std::optional<bool> joinMidHand;

    /// 1 to 4, in the seats after the player's. One who is broke or voted out is still replaced.
    std::optional<int> computers;
    /// What a computer player brings to each seat; 0 leaves it open.
    PerSeat<Money> money{};
    /// No chat, no kick proposals, and no coming and going.
    bool quiet = false;

    /// Each seat's cards for the coming deals, re-games included. Cards not named come from the shuffled rest.
    std::deque<PerSeat<std::vector<int>>> deals;
    /// Each computer player's coming bets, and their bet when those run out. One that is not allowed becomes a check
    /// or a call, or the opening half.
    PerSeat<std::deque<Bet>> bets;
    std::optional<Bet> usualBet;

    // The computer players' answers.
    std::optional<bool> agreeToKick;
    std::optional<bool> joinRegame;

    /// A change of table is refused.
    bool noOtherTable = false;
};

}  // namespace darov::standin
