/*
 * Looks up each request's handler by its code, and moves the features along with the clock.
 * Replies go through send(), which writes the text first and then shows the same text to the
 * watcher. The signed-in flag gates both ticks and most handlers, but a new day begins whether or
 * not anyone is signed in.
 */
#include "standin/server.h"

#include <algorithm>
#include <cmath>

#include "platform/host/log.h"

namespace darov::standin {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

Server::Server(std::uint64_t seed, int utcOffsetSeconds, DateTime now, std::function<void(const std::string&)> write)
    : random_(seed), utcOffsetSeconds_(utcOffsetSeconds), now_(now), write_(std::move(write)) {}

Server::~Server() {
    // Later features refer to earlier ones.
    while (!features_.empty()) features_.pop_back();
}

void Server::send(int code, const Fields& fields) {
    const std::string reply = Fields().add("code", code).add(fields).json();
    write_(reply);
    if (watch_) watch_(code, reply);
}

void Server::advanceTo(DateTime now) {
    now_ = now;
    // The account's day is already the new one when the features hear of it. After several days
    // away they hear once, with the last day the account saw.
    if (account_.day != today()) {
        const Day previous = std::exchange(account_.day, today());
        for (const auto& feature : features_) feature->beginDay(previous);
    }
    if (!signedIn_) return;
    for (const auto& feature : features_) feature->tick();
}

void Server::handle(const Request& request) {
    const auto route = routes_.find(request.code);
    if (route == routes_.end()) {
        logWarning("stand-in: unknown request {}", request.code);
    } else if (signedIn_ || !route->second.needsLogin) {
        route->second.handler(request);
    }
}

void Server::signOut() {
    // The flag falls before the features are told, and a second call tells them nothing.
    if (!std::exchange(signedIn_, false)) return;
    for (const auto& feature : features_) feature->signedOut();
}

Day Server::today() const {
    // With an offset of 32,400, 54,000 seconds after the epoch make 86,400, the first second of
    // day 1; startOf(1) goes back to 54,000.
    return static_cast<Day>((now_.epochMilliseconds() / 1000 + utcOffsetSeconds_) / kSecondsPerDay);
}

DateTime Server::startOf(Day day) const {
    return DateTime::fromEpochMilliseconds((day * kSecondsPerDay - utcOffsetSeconds_) * 1000);
}

std::int64_t Server::secondsUntil(DateTime time) const {
    return std::max<std::int64_t>(0, std::llround(std::ceil(time.secondsSince(now_))));
}

}  // namespace darov::standin
