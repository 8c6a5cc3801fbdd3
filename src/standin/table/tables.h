#pragma once

#include <optional>

#include "standin/table/table.h"

namespace darov::standin {

struct ListedRoom {
    std::string hash;
    std::string name;
    /// Empty for an open room.
    std::string password;
    Room room;
    int players = 2;
};

/// The way to a table, by channel or by user-made room, and the requests made there.
class Tables : public Feature {
public:
    Tables(Server& server, Jackpots& jackpots);

    void tick() override;
    void signedOut() override;

    // For tests.
    TableScript& script() { return script_; }
    std::vector<ListedRoom>& rooms() { return rooms_; }
    Jackpots& jackpots() { return jackpots_; }
    /// Null while the player sits at no table.
    const TableState* state() const { return table_ ? &table_->state() : nullptr; }
    /// The computer player in that seat says a phrase, 1 to 12, or proposes to vote somebody out.
    void say(int seat, int phrase) { table_.value().company().say(seat, phrase); }
    void proposeKick(int seat, int target) { table_.value().company().proposeKick(seat, target); }
    bool awaitsPlayersVote() const { return table_ && table_->company().awaitsPlayersVote(); }

private:
    void routeTableRequests();
    void enterChannel(const Request& request);
    void sendRooms();
    void enterRoom(const Request& request);
    void createRoom(const Request& request);
    void changeTable();
    void leave();
    void sendLeft();

    bool affords(const Room& room) const;
    /// Seats the player, or sends `refusal` or a block's own.
    void enter(const Room& room, int computers, int refusal);
    int usualCompany();

    Jackpots& jackpots_;
    TableScript script_;
    std::vector<ListedRoom> rooms_;
    std::optional<Table> table_;
    DateTime lastTick_;
};

}  // namespace darov::standin
