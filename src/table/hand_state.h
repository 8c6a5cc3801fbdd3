#pragma once

#include <string>

#include "core/state/game_room.h"

namespace darov::table {

/// What the phases of a hand tell each other. What the server has said is in GameRoom and the seats' records.
struct HandState {
    /// Of this hand, which in a re-game may differ from the channel's.
    std::string gameName;
    /// A hand is on the table, its result included.
    bool isGameDrawing = false;
    /// The last card is out.
    bool isSecondCard = false;
    /// It is out, and nobody has bet since.
    bool isHiddenTime = false;

    /// Nobody has done anything but fold yet: in this round, and in this hand.
    bool isFirstBetting = true;
    bool isFirstCardFirstBetting = true;
    /// The player has bet since the last card.
    bool isSecondCardBetting = false;
    /// The showdown begins with the last seat that did not fold.
    int lastBettingSeat = 0;
    bool alreadySendResultCard = false;

    /// The player's own part in the running betting round.
    struct Round {
        int raiseCount = 0;
        int bettingCount = 0;
        /// Has checked or called.
        bool isCheck = false;
        bool isRaiseLimit = false;
    } round;

    bool isThreeCard() const { return gameName == kThreeCardGame; }
};

}  // namespace darov::table
