#pragma once

#include "table/actions/action_runner.h"
#include "table/hand_state.h"
#include "table/view/seat_view.h"

namespace darov {
class Random;
}

namespace darov::table {

struct Table;

/// One phase or feature of the table. It owns its sequences and actions, so halt() ends that feature and no other.
class TableFeature : public ActionRunner {
public:
    /// Only the view, the hand state and the sound may be used while the features are being made.
    explicit TableFeature(Table& owner);

protected:
    int slotOf(int seat) const;
    const SeatView& seatView(int seat) const;
    std::string moneyText(std::int64_t money) const;

    Table& table;
    HandState& hand;
    GameRoom& room;
    User& my;
    Random& ran;
};

}  // namespace darov::table
