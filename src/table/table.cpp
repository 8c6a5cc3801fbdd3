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

    hand.isGameDrawing = hand.isHiddenTime = false;
}

}  // namespace darov::table
