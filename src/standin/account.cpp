/*
 * Changes an account's balances, items and mail in place. credit moves as much as the bounds
 * allow, while charge takes the full price or nothing.
 */
#include "standin/account.h"

#include <algorithm>

namespace darov::standin {

Account Account::returningPlayer(Day today) {
    return {.nickname = "단골손님",
            .money = 30'000'000,
            .twoCard = {.wins = 7, .losses = 3},
            .threeCard = {.wins = 2, .losses = 4},
            .lastLoginDay = today,
            .attendance = 3};
}

std::int64_t credit(std::int64_t& wallet, std::int64_t amount, std::int64_t most) {
    const auto bounded = [](std::int64_t money) { return std::clamp(money, -kMostMoney, kMostMoney); };
    const std::int64_t before = wallet;
    // Both are bounded before the sum, which so stays within 2e18 and cannot overflow 64 bits. A
    // wallet of 90 with `most` at 100 takes 10 of 30, and 10 is returned.
    wallet = std::clamp<std::int64_t>(bounded(bounded(wallet) + bounded(amount)), 0, most);
    return wallet - before;
}

bool charge(std::int64_t& wallet, std::int64_t price) {
    if (price < 0 || wallet < price) return false;
    wallet -= price;
    return true;
}

void extend(std::vector<Item>& items, int number, Day today, int days) {
    const auto owned = std::ranges::find(items, number, &Item::number);
    if (owned == items.end()) {
        // Today counts as the first day: 7 days from day 100 end on 106.
        items.push_back({number, today + days - 1});
    } else if (owned->lastDay != Item::kForever) {
        owned->lastDay += days;
    }
}

void post(Account& account, Reward reward, std::int64_t count, std::string title) {
    // Raised before use, so a new account's first mail has index 1.
    account.mailbox.push_back({++account.lastMailIndex, reward, count, std::move(title), account.day + 7});
}

}  // namespace darov::standin
