#pragma once

#include "core/replies/handlers.h"
#include "core/screens/table_screen.h"
#include "core/state/all_object.h"
#include "core/state/game_room.h"

/// What the table's handlers share. No seat number or card gets past these unchecked.
namespace darov::replies {

template <class Method, class... Args>
void tellTable(Method method, const Args&... args) {
    tell(AllObject::Instance().GM, method, args...);
}

bool isOwn(const User& player);

/// The player at the seat that `key` names. Null, with a warning, when nobody sits there.
User* seatedPlayer(const Reply& reply, std::string_view key = "seat");

/// kNoSeat unless `key` names one of the five.
int seatOrNone(const Reply& reply, std::string_view key);

/// Card ids separated by commas; 0 stands for a card that is not shown or not known.
std::vector<int> stringToNum(const Reply& reply, std::string_view key);

/// Whether the player acts first; if so the room remembers the seat.
void readFirst(const Reply& row, std::string_view key, User& player);

/// The medal and the rank frames.
void readHonours(const Reply& row, User& player);

}  // namespace darov::replies
