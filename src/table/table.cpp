#include "table/table.h"

namespace darov::table {

void Table::clearHand() {
    deal.halt();
    bets.halt();
    showdown.halt();
    handEnd.halt();

    openCardPick.clear();
    turns.clear();
    buttons.clear();
    hiddenCard.clear();
    finalPair.clear();
    highLight.removeHighLight();
    jokboBoard.clear();
    regame.hideDrawBanner();
    cards.setCard();
    for (const SeatView& slot : view.slots) slot.clearHand();
    // The last opponent may have left while the hand was still being shown.
    seats.setWaiting(User::Instance().seat, seats.getUserCount() < 2);

    hand.isGameDrawing = hand.isHiddenTime = false;
}

}  // namespace darov::table
