#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Shows who won and what it cost the others, then clears the table for the next hand.
class HandEnd : public TableFeature {
public:
    explicit HandEnd(Table& owner);

    /// A result has come: its showdown runs, and its display's closing steps are owed from now on.
    void beginResult();
    /// A new hand leaves to its own end whatever the last one still owed.
    void beginHand() { isResultOwed_ = false; }
    void showWinner();
    /// Clears the table and arranges for the ready request. After a draw the pot stays for the re-game.
    void initGame();
    /// The same when a pause cuts the display short; a result's owed departures are made all the same.
    void cutShort();
    void pause();
    /// Before a snapshot redraws the table: a result still shown between hands is cut short.
    void roomRedrawn();

private:
    Sequence showOutcome();
    void showWinnerSeat();
    void showLosses(const User& player);
    /// Returns whether there was something to celebrate.
    bool celebrate();
    Sequence linger();
    void close();
    Sequence setMoneyTextAni(int seat);
    void showRecharge();
    bool isRechargeGiven() const { return my.recharge < rechargeCount_; }

    /// Free recharges left when the player was last told.
    int rechargeCount_;
    /// From the result's arrival to its closing steps.
    bool isResultOwed_ = false;
    /// The last pause's clearing asked for the next hand, until the snapshot after the resume.
    bool isReadyAskedByPause_ = false;
};

}  // namespace darov::table
