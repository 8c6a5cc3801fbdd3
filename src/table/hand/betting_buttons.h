#pragma once

#include <optional>

#include "table/table_feature.h"
#include "table/view/betting_view.h"

namespace darov::table {

/// The player's own bets: the buttons on their turn, the reservations during the others'.
class BettingButtons : public TableFeature {
public:
    explicit BettingButtons(Table& owner);

    /// The player's turn begins: plays what was reserved, or lights what is allowed.
    void setBettingButton();
    /// Folds for a player who has not chosen.
    void showTimeOut();
    /// Turns in a row that ran out.
    int dieCount() const { return dieCount_; }

    /// Shows the reservation buttons if the player may get another turn.
    void offerReservations();
    void closeReservations();
    void dropCallReservation();

    /// Ends raising when the player has raised as often as this round allows.
    void testRaiseLimit();
    /// Darkens everything, and drops a bet that was about to be sent.
    void clear();

private:
    void choose(Bet bet);
    void sendBetting(Bet bet);
    void sendSoon(Bet bet);
    void light(LitButtons lit);
    void setAllBettingButtonBlack();
    void showHalfReservation() const;
    void toggleReservation(Bet bet);
    void reserve(std::optional<Bet> bet);
    bool mayRaise() const;

    BettingView view_;
    /// The buttons are lit and nothing has been sent.
    bool isMyBetting_ = false;
    int dieCount_ = 0;
    std::optional<Bet> reserved_;
    /// A reserved call holds only for the amount it was made at.
    std::int64_t resvCallAsset_ = 0;
};

}  // namespace darov::table
