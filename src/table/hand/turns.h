#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Seconds.
inline constexpr float bettingTime = 8;

/// Whose turn it is and how long it still lasts.
class Turns : public TableFeature {
public:
    using TableFeature::TableFeature;

    /// Shows the turn of the seat that bets next, in place of the one that was shown.
    void showNextTurn(float remainTime = bettingTime);
    /// Marks the seat that bets first.
    void showBoss() const;
    /// Takes the frame and the countdown away.
    void endTurn();
    /// Also lets the player's own turn begin afresh.
    void clear();

private:
    Sequence showBettingTurn(int seat, float remainTime);
    Sequence showTurnBorder(Ref<Node> border);
    Sequence showTimer(int seat, float timerTime);
    bool isTurnOf(int seat) const { return room.isPlaying && room.nextBettingNum == seat; }

    /// The player's turn has begun. Showing it again only changes its time.
    bool isMyBettingButton_ = false;
    /// Whose turn is on show.
    int turnSeat_ = kNoSeat;
    /// Whose countdown is running, and how long it still has.
    int countingSeat_ = kNoSeat;
    float timerTime_ = 0;
};

}  // namespace darov::table
