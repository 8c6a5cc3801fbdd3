#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Shows who won and what it cost the others, then clears the table for the next hand.
class HandEnd : public TableFeature {
public:
    explicit HandEnd(Table& owner);

    void showWinner();
    /// Clears the table and arranges for the ready request. After a draw the pot stays for the re-game.
    void initGame();
    /// The same when a pause cuts the display short.
    void cutShort();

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
    /// A result is being shown, and its closing steps have not been taken.
    bool closingDue_ = false;
};

}  // namespace darov::table
