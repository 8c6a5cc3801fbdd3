/*
 * Shortens amounts for display, breaks them into chips and judges whether a pot is big for its
 * channel. It works on the numbers passed in and keeps nothing between calls.
 */
#include "table/rules/table_money.h"

#include <algorithm>
#include <array>

#include "core/text/money_text.h"
#include "platform/host/text.h"

namespace darov::table {

std::string setMoneyText2(std::int64_t money) {
    constexpr std::int64_t kMan = 10'000;
    constexpr std::int64_t kEok = kMan * kMan;
    // The tail is cut, not rounded: 123,456,789 becomes 123,450,000 before it is put into words.
    const std::int64_t precision = money >= kEok * kMan ? kEok : money >= kEok ? kMan : 1;
    return convertHangul(money - money % precision);
}

std::string setMoneyText(std::int64_t money, bool starChips) {
    const std::string text = setMoneyText2(money);
    return starChips ? replaceAll(text, "금", "") + "개" : text;
}

std::vector<ChipStack> splitIntoChips(std::int64_t amount, int room) {
    constexpr std::size_t kMostKinds = 3;
    std::vector<ChipStack> stacks;
    std::int64_t worth = 10'000'000'000;
    // For 12,345 with ample room this gives one chip of number 5, two of 4 and three of 3; the
    // last 45 is not shown. An amount of zero or less gives no stacks.
    for (int number = 11; number >= 1 && stacks.size() < kMostKinds && room > 0; --number, worth /= 10) {
        if (amount < worth) continue;
        // The limit is applied in 64 bits, before the count is narrowed to int.
        const auto count = static_cast<int>(std::min<std::int64_t>(amount / worth, room));
        stacks.push_back({number, count});
        amount %= worth;
        room -= count;
    }
    return stacks;
}

bool isBigPot(int channel, std::int64_t pot) {
    constexpr std::array<std::int64_t, 5> kFrom{20'000'000, 200'000'000, 2'500'000'000, 20'000'000'000,
                                                300'000'000'000};
    return channel >= 1 && channel <= std::ssize(kFrom) && pot >= kFrom[channel - 1];
}

}  // namespace darov::table
