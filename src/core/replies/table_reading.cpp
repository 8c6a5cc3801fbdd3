/*
 * Converts members of a reply into seats, cards and player fields for the table's handlers. A
 * number outside the game's range becomes a neutral value or a null player, while a missing member
 * still throws from the getter.
 */
#include "core/replies/table_reading.h"

#include "platform/host/log.h"
#include "platform/host/text.h"

namespace darov::replies {

bool isOwn(const User& player) {
    return &player == &User::Instance();
}

User* seatedPlayer(const Reply& reply, std::string_view key) {
    const int seat = reply.int32(key);
    User* player = GameRoom::Instance().users[seat];
    if (!player) logWarning("reply {} names seat {}, where nobody sits", ParseCode::Instance().code, seat);
    return player;
}

int seatOrNone(const Reply& reply, std::string_view key) {
    const int seat = reply.int32(key);
    return isSeat(seat) ? seat : kNoSeat;
}

std::vector<int> stringToNum(const Reply& reply, std::string_view key) {
    const std::string list = reply.text(key);
    std::vector<int> cards;
    if (list.empty()) return cards;
    for (const std::string_view piece : split(list, ',')) {
        // A piece that is no card keeps its place as 0, so "x,7" gives {0, 7} if 7 is a card.
        const int id = parseInteger<int>(piece).value_or(0);
        cards.push_back(isCard(id) ? id : 0);
    }
    return cards;
}

// The player's seat must already be set. A false flag leaves orderNum as it was.
void readFirst(const Reply& row, std::string_view key, User& player) {
    player.isFirst = row.boolean(key);
    if (player.isFirst) GameRoom::Instance().orderNum = player.seat;
}

void readHonours(const Reply& row, User& player) {
    player.madeAllinCount = row.int32("aic");
    player.highRank = row.int32("hrk");
    player.rank = row.int32("rk");
}

}  // namespace darov::replies
