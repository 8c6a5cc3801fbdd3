/*
 * Binds each feature to the table's shared state and converts seats and money for display.
 */
#include "table/table_feature.h"

#include "platform/host/host.h"
#include "table/table.h"

namespace darov::table {

TableFeature::TableFeature(Table& owner)
    : ActionRunner(owner.view.space),
      table(owner),
      hand(owner.hand),
      room(GameRoom::Instance()),
      my(User::Instance()),
      ran(host().random()) {}

// Reads my.seat on each call, so a slot kept from earlier goes stale when the player's seat
// changes.
int TableFeature::slotOf(int seat) const {
    return returnPlayer(seat, my.seat);
}

const SeatView& TableFeature::seatView(int seat) const {
    return table.view.slots[slotOf(seat)];
}

std::string TableFeature::moneyText(std::int64_t money) const {
    return setMoneyText(money, room.isStarChipGame);
}

}  // namespace darov::table
