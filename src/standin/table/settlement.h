#pragma once

#include "standin/table/table_state.h"

namespace darov::standin {

/// Ends the deal and fills in `result`: pays the pots and the 땡 bonus, or carries the pot over to a re-game.
void settle(TableState& table);

/// Takes the offered fee, for which the seat plays for the whole pot.
void joinRegame(TableState& table, int seat);

}  // namespace darov::standin
