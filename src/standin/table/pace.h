#pragma once

#include "standin/table/table_state.h"

/// How long the client takes over things, in seconds. The table never sends the next step sooner.
namespace darov::standin::pace {

inline constexpr double kTurn = 8;
/// The first turn after the last card, which the player may be squeezing open.
inline constexpr double kSqueezeTurn = 13.5;
inline constexpr double kOpenCardChoice = 10.5;
inline constexpr double kFinalPairChoice = 10;
inline constexpr double kRegameOffer = 12;
inline constexpr double kKickVote = 12;
/// The client acts for the player when their time is up. The table waits this much longer before it does.
inline constexpr double kGrace = 3;

/// Flying chips, a fold, a card put back.
inline constexpr double kMove = 1.2;
inline constexpr double kOpenCards = 0.8;
inline constexpr double kFinalPairShown = 1.1;
inline constexpr double kSuspense = 0.6;
/// Time to see who is in a re-game.
inline constexpr double kRegameMarks = 2;
/// A look at the last card when no betting follows it.
inline constexpr double kLastLook = 4;

/// From the deal's message to the first turn or choice.
inline double deal(const TableState& table) {
    const int players = liveCount(table.betting);
    if (table.regame) return 0.4 * players + 3.3;
    if (table.phase == Phase::LastBets) return 0.1 * players + 2.3;
    return table.phase == Phase::OpenCard ? 0.25 * players + 2 : 0.15 * players + 1.2;
}

/// From the result's message until the table has been cleared.
inline double result(const Result& result) {
    double seconds = result.allDie ? 4.3 : 5.3;
    for (const Outcome& outcome : result.seats) seconds += outcome.shown ? 1.05 : 0;
    return seconds;
}

}  // namespace darov::standin::pace
