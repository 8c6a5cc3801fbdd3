#pragma once

#include "standin/channels.h"
#include "standin/server.h"

namespace darov::standin {

/// What a finished hand meant for the player. A hand that ends in a re-game is not finished.
struct HandRecord {
    enum class Special { None, DdaengCatcher, Inspector, BestBrights };

    Game game = Game::TwoCard;
    /// 1 to 6.
    int channel = 1;
    bool won = false;
    /// The player's hand, if it is 땡잡이, 암행어사 or 38광땡.
    Special special = Special::None;
    /// Game money won or lost; 0 at a star-chip table.
    std::int64_t moneyChange = 0;
    /// How many opponents the player left without money.
    int allIns = 0;
};

/// Counts the hand towards the score, medals, missions and loss limits. The table moves the money itself.
void recordHand(Server& server, const HandRecord& hand);

/// Refills an empty wallet if one of today's free recharges is left.
bool rechargeForFree(Account& account);

/// Whether the legal 24-hour block is on.
bool isBlocked(Server& server);

/// Sends the refusal, and says so, if a block or the player's own loss limit keeps them from every table.
[[nodiscard]] bool refuseBlockedEntry(Server& server);

}  // namespace darov::standin
