/*
 * Answers the lobby's requests from the account and the clock: the state of offers, events and
 * blocks, made-up head counts for the channels, and the prize of a timed spin.
 */
#include "standin/features/lobby.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "standin/features/career.h"
#include "standin/features/shop.h"

namespace darov::standin {
namespace {

constexpr std::array kUsualHeadCounts{1240, 860, 510, 230, 64, 140};
constexpr std::array<std::int64_t, 4> kSpinPrizes{100'000, 250'000, 500'000, 1'000'000};
constexpr double kSecondsBetweenSpins = 30 * 60;

}  // namespace

Lobby::Lobby(Server& server) : Feature(server) {
    on(2000, &Lobby::sendExtras);
    on(2010, &Lobby::sendHeadCounts);
    on(2030, &Lobby::paySpin);
}

void Lobby::sendExtras() {
    const Account& player = account();
    // Without a chance the time left is 0, whatever end time is stored; below, a chance whose time
    // has run out is sent as 0.
    const std::int64_t chanceLeft = player.chance == 0 ? 0 : server().secondsUntil(player.chanceEnd);
    send(2001, {{"chance", chanceLeft > 0 ? player.chance : 0},
                {"time", chanceLeft},
                {"block", isBlocked(server())},
                {"block_time", server().secondsUntil(player.blockEnd)},
                {"mailbox", !player.mailbox.empty()},
                {"shop_sale", player.shopSale},
                {"jewel_event", player.jewelEvent},
                {"roulette_event", player.rouletteEvent},
                {"limit", limitedOffers(server())}});
}

void Lobby::sendHeadCounts(const Request& request) {
    // The base share varies by up to 3 points: 1240 at 70 + 2 percent gives 892, as the division
    // drops the fraction.
    const int percent = request.text("game") == "threeCard" ? 70 : 100;
    Fields counts;
    for (int channel = 1; const int usual : kUsualHeadCounts) {
        counts.add(fmt::format("c_{}", channel++), usual * (percent + random().between(-3, 3)) / 100);
    }
    send(2011, counts);
}

void Lobby::paySpin(const Request& request) {
    Account& player = account();
    // The client reports which prize came up. A missing number becomes 0, which is not on the list
    // of prizes and pays nothing.
    const std::int64_t prize = request.number("result").value_or(0);
    // The client rounds its countdown to the second.
    const bool due = server().secondsUntil(player.nextSpin) <= 1;
    if (due && std::ranges::find(kSpinPrizes, prize) != kSpinPrizes.end()) {
        credit(player.money, prize);
        player.nextSpin = now().plusSeconds(kSecondsBetweenSpins);
    }
    // Sent whether or not the spin was paid; a refused one returns the unchanged balance and the
    // time of the next spin.
    send(2031, {{"asset", player.money}, {"slot_time", player.nextSpin.epochMilliseconds()}});
}

}  // namespace darov::standin
