/*
 * Stores the player's own limits in the account, where purchase limits and exclusions count at
 * once but a loss limit waits for the next day to begin.
 */
#include "standin/features/limits.h"

namespace darov::standin {
namespace {

constexpr int kLegalPurchaseLimit = 500'000;

}  // namespace

Limits::Limits(Server& server) : Feature(server) {
    server.on(10000, [this](const Request&) { send(10001, lossLimits()); });
    on(9065, &Limits::setPurchaseLimit);
    on(9110, &Limits::bookLossLimit);
    on(9120, &Limits::exclude);
}

void Limits::beginDay(Day) {
    // 0 means that no limit was ever booked. After a booking the copy is repeated each day, which
    // changes nothing until the next booking.
    if (account().lossLimitChanged != 0) account().lossLimit = account().nextLossLimit;
}

void Limits::setPurchaseLimit(const Request& request) {
    Account& player = account();
    // What is already spent this month is the lowest limit accepted.
    const auto limit = request.numberIn("max_purchase", player.spentThisMonth, kLegalPurchaseLimit);
    if (!limit || player.purchaseLimitChanged == today()) return send(9067);
    player.purchaseLimit = *limit;
    player.purchaseLimitChanged = today();
    send(9066, {{"max_purchase", *limit}});
}

void Limits::bookLossLimit(const Request& request) {
    Account& player = account();
    // A missing amount becomes -1 and is refused below.
    const std::int64_t money = request.number("limit_money").value_or(-1);
    const auto hours = request.numberIn("limit_time", 0, 24);
    // Amount and hours must both be zero or both be set: 0 with 0 books the end of the limit,
    // while 50,000 with 0 is refused.
    if (money < 0 || !hours || (money == 0) != (*hours == 0) || player.lossLimitChanged == today()) return send(9112);
    player.nextLossLimit = {money, *hours};
    player.lossLimitChanged = today();
    send(9111, lossLimits());
}

void Limits::exclude(const Request& request) {
    const auto days = request.numberIn("day", 1, 365);
    if (!days) return;
    // 7 days give 604,800 seconds from this moment, not from midnight.
    account().exclusionEnd = now().plusSeconds(*days * 86'400.0);
    send(9121);
    server().signOut();
}

Fields Limits::lossLimits() const {
    const Account& player = account();
    return {{"limit_money", player.lossLimit.money},
            {"limit_time", player.lossLimit.hours},
            {"limit_money_res", player.nextLossLimit.money},
            {"limit_time_res", player.nextLossLimit.hours}};
}

}  // namespace darov::standin
