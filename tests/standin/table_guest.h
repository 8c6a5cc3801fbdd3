#pragma once

#include <deque>
#include <vector>

#include "standin/table/tables.h"
#include "standin/visitor.h"

namespace darov::standin {

/// A signed-in visitor who follows the table's messages.
class TableGuest : public Visitor {
protected:
    TableGuest() { enter(); }

    TableScript& script() { return standIn->tables().script(); }
    const TableState& table() { return *standIn->tables().state(); }

    /// The next message, letting time pass until there is one; null after a quiet minute.
    Json next();
    /// Skips to the next message with this code.
    Json await(int code);
    /// Whatever arrives in that time.
    std::vector<Json> listen(double seconds);

    Json sit(const std::string& channel);
    /// Asks for a hand and returns the deal.
    Json start();
    /// Waits for the player's turn and returns the announcement of their bet.
    Json bet(Bet bet);
    /// Stays in as cheaply as it may, and returns the result.
    Json playToTheEnd();

    static Json seatIn(const Json& list, int seat);

private:
    void collect();

    std::deque<Json> unread_;
};

}  // namespace darov::standin
