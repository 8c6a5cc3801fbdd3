/*
 * Lets the player swap a jewel for money or stake star chips on a better one. The account's jewel
 * number is 0 while mining and otherwise picks an entry of the table, counting from 1. Requests
 * first go through hasJewel(), which turns finished mining into the first jewel. An exchange or a
 * broken jewel starts the mining again.
 */
#include "standin/features/jewel_mine.h"

#include <algorithm>
#include <array>

#include "standin/features/missions.h"

namespace darov::standin {
namespace {

// Less one, these are the indexes into upgradePrices.
enum Method { kNormal = 1, kSpecial, kDefence };

struct Jewel {
    std::int64_t value;
    /// By method.
    std::array<int, 3> upgradePrices;
    float odds;
};

constexpr std::array<Jewel, 6> kJewels{{
    {500'000, {10, 15, 20}, 0.7f},
    {1'000'000, {50, 75, 100}, 0.5f},
    {5'000'000, {250, 375, 500}, 0.35f},
    {50'000'000, {500, 750, 2000}, 0.2f},
    {1'000'000'000, {1000, 2500, 5000}, 0.1f},
    {10'000'000'000, {}, 0},
}};

// Multiplies the odds: 0.7 becomes 0.91, so even the likeliest upgrade can still fail.
constexpr float kSpecialBoost = 1.3f;
constexpr double kMiningSeconds = 30 * 60;
constexpr int kRuby = 2;
constexpr int kTopaz = 5;

// Needs a held jewel: for 0 the index wraps round and at() throws.
const Jewel& jewelOf(const Account& account) {
    return kJewels.at(static_cast<std::size_t>(account.jewel - 1));
}

}  // namespace

JewelMine::JewelMine(Server& server) : Feature(server) {
    on(300, &JewelMine::enter);
    on(310, &JewelMine::exchange);
    on(320, &JewelMine::upgrade);
}

void JewelMine::enter() {
    // Comes before the answer is built, because hasJewel() may change the jewel number that is
    // sent.
    const std::int64_t left = hasJewel() ? 0 : secondsLeft();
    send(301, {{"now_jewel", account().jewel}, {"remain_time", left}});
}

void JewelMine::exchange() {
    if (!hasJewel()) return send(324);
    Account& player = account();
    // The value is read before startMining() sets the jewel to 0.
    post(player, Reward::Money, jewelOf(player).value * (player.jewelEvent ? 2 : 1), "보석 교환금");
    if (player.jewel >= kRuby) advanceMission(player, Goal::JewelExchange);
    startMining();
    send(311, {{"remain_time", secondsLeft()}});
}

void JewelMine::upgrade(const Request& request) {
    Account& player = account();
    const auto method = request.numberIn("method", kNormal, kDefence);
    // hasJewel() has to pass before jewelOf() is called, and the top jewel has no prices or odds.
    if (!method || !hasJewel() || player.jewel == kTopJewel) return send(324);
    const Jewel& jewel = jewelOf(player);
    if (!charge(player.starChips, jewel.upgradePrices[static_cast<std::size_t>(*method - 1)])) return send(323);

    const float odds = jewel.odds * (*method == kSpecial ? kSpecialBoost : 1);
    if (!fixedOr(server().luck().jewelUpgrades, random().chance(odds))) {
        // A failed upgrade breaks the jewel unless it was defended. The star chips are gone either
        // way.
        if (*method != kDefence) startMining();
        return send(322, {{"coin", player.starChips}, {"remain_time", player.jewel == 0 ? secondsLeft() : 0}});
    }
    ++player.jewel;
    advanceMission(player, Goal::JewelUpgrade);
    send(321, {{"now_jewel", player.jewel}, {"coin", player.starChips}});
    if (player.jewel >= kTopaz) send(333, {{"nickname", player.nickname}, {"now_jewel", player.jewel}});
}

bool JewelMine::hasJewel() {
    if (!holdsJewel(server())) return false;
    // Turns 0 into 1 when mining is done and leaves a better jewel as it is.
    account().jewel = std::max(account().jewel, 1);
    return true;
}

bool holdsJewel(Server& server) {
    return server.account().jewel != 0 || server.secondsUntil(server.account().jewelReady) == 0;
}

void JewelMine::startMining() {
    account().jewel = 0;
    account().jewelReady = now().plusSeconds(kMiningSeconds);
}

std::int64_t JewelMine::secondsLeft() const {
    return server().secondsUntil(account().jewelReady);
}

}  // namespace darov::standin
