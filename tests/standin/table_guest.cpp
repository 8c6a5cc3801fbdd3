/*
 * Turns the stream of table messages into calls that a test can make in sequence. collect() moves
 * what has arrived into a queue, next() takes from it and lets time pass when it is empty, and the
 * other waiting calls are built on these two.
 */
#include "standin/table_guest.h"

#include <fmt/core.h>

namespace darov::standin {

// Pushes a marker behind the waiting messages and reads up to it, so reading ends without waiting
// for more.
void TableGuest::collect() {
    standIn->push(R"({"code":-1})");
    for (Json message = hear(); message["code"] != -1; message = hear()) unread_.push_back(message);
}

Json TableGuest::next() {
    for (int steps = 0; unread_.empty(); ++steps) {
        // 600 steps of 0.1 seconds make the quiet minute.
        if (steps == 600) return nullptr;
        collect();
        if (unread_.empty()) pass(0.1);
    }
    Json message = unread_.front();
    unread_.pop_front();
    return message;
}

Json TableGuest::await(int code) {
    for (Json message = next(); !message.is_null(); message = next()) {
        if (message["code"] == code) return message;
    }
    throw std::runtime_error(fmt::format("no reply {}", code));
}

std::vector<Json> TableGuest::listen(double seconds) {
    pass(seconds);
    collect();
    // Also returns what was already queued before the call, and leaves the queue empty.
    const auto heard = std::exchange(unread_, {});
    return {heard.begin(), heard.end()};
}

Json TableGuest::sit(const std::string& channel) {
    tell(3010, {{"channel", channel}});
    return await(3011);
}

Json TableGuest::start() {
    tell(3110);
    return await(3121);
}

Json TableGuest::bet(Bet bet) {
    while (table().betting.turn != table().playerSeat) {
        if (next().is_null()) throw std::runtime_error("the player's turn never came");
    }
    // Throws away older announcements; otherwise await(3311) could return another seat's bet.
    listen(0);
    tell(3201 + static_cast<int>(bet));
    return await(3311);
}

Json TableGuest::playToTheEnd() {
    while (true) {
        const Betting& betting = table().betting;
        if (betting.turn == table().playerSeat) {
            // Call has no legal substitute when the player must open the hand, and Half is then
            // the way to stay in.
            tell(3201 + static_cast<int>(closestLegal(betting, Bet::Call).value_or(Bet::Half)));
        }
        Json message = next();
        if (message.at("code") == 3127) return message;
    }
}

Json TableGuest::seatIn(const Json& list, int seat) {
    for (const Json& entry : list) {
        if (entry.at(entry.contains("st") ? "st" : "seat") == seat) return entry;
    }
    return nullptr;
}

}  // namespace darov::standin
