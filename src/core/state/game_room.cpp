/*
 * Keeps the table as one pointer per seat, null when empty: the signed-in player's leads to the
 * record given to reset(), the others' into others_.
 */
#include "core/state/game_room.h"

namespace darov {

std::vector<User*> Seats::taken() const {
    std::vector<User*> players(taken_.begin(), taken_.end());
    std::erase(players, nullptr);
    return players;
}

void Seats::reset(User& own) {
    taken_ = {};
    // An own.seat outside 0 to 4, such as kNoSeat, leaves the whole table empty.
    if (isSeat(own.seat)) taken_[static_cast<std::size_t>(own.seat)] = &own;
}

User* Seats::add(const User& player) {
    if (!isSeat(player.seat)) return nullptr;
    const auto index = static_cast<std::size_t>(player.seat);
    others_[index] = player;
    return taken_[index] = &others_[index];
}

void Seats::remove(int seat) {
    if (isSeat(seat)) taken_[static_cast<std::size_t>(seat)] = nullptr;
}

}  // namespace darov
