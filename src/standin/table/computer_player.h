#pragma once

#include <span>

#include "platform/host/random.h"
#include "standin/table/table_state.h"

namespace darov::standin {

/// Somebody who is not at the table yet.
Player inventPlayer(const TableState& table, Random& random);
Money inventBankroll(const Room& room, Random& random);

/// 0 to 1: roughly the chance that these cards, once the rest has come, beat one opponent.
double handValue(std::span<const int> cards, Game game);

/// A legal bet for the seat whose turn it is. It looks at no card that a person in that seat could not see.
Bet chooseBet(const TableState& table, Random& random);

/// In seconds. Now and then somebody broods until the countdown shows.
double thinkingTime(Random& random);

}  // namespace darov::standin
