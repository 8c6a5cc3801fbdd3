/*
 * Turns the table's state into replies, each a Message whose code tells the kind of reply and
 * whose fields carry its contents. The functions return the message unsent, so the caller decides
 * whether it goes out.
 */
#pragma once

#include <optional>
#include <string_view>

#include "standin/account.h"
#include "standin/fields.h"
#include "standin/table/table_state.h"

/// The table's replies, as the one real player may see them.
namespace darov::standin::messages {

struct Message {
    int code;
    Fields fields;
};

/// "twoCard_3".
std::string channelName(const Room& room);
std::optional<Room> parseChannelName(std::string_view name);

Message entry(const TableState& table);
// `secondsLeft` is the time to show the player, which the table works out from its own deadline.
Message snapshot(const TableState& table, const Account& account, double secondsLeft);
Message arrival(const TableState& table, int seat);
Message departure(const TableState& table, int seat);
Message seatInformation(int seat, const Player& player);

Message deal(const TableState& table);
Message openCards(const TableState& table);
Message lastCard(const TableState& table);
Message bet(const TableState& table, int seat, Money cost);
Message result(const TableState& table, const Account& account, bool blocked);
Message regameAnswer(const TableState& table, int seat);

}  // namespace darov::standin::messages
