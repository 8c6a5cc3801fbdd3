/*
 * Answers questions about who is still in the hand and whose money allows what, reading the room
 * and player records without changing them. Seat lists hold only occupied seats, so callers may
 * dereference their entries.
 */
#include "table/rules/seat_rules.h"

#include <algorithm>

namespace darov::table {

std::vector<int> seatsInHand(const Seats& seats, int firstSeat) {
    std::vector<int> order;
    for (int step = 0; step < kSeatCount; ++step) {
        // A negative first seat counts as 0. With five seats, starting at 3 visits 3, 4, 0, 1, 2.
        const int seat = (std::max(firstSeat, 0) + step) % kSeatCount;
        if (isInHand(seats[seat])) order.push_back(seat);
    }
    return order;
}

bool otherMoneyZero(const Seats& seats, const User& my) {
    // True as well when nobody else is in the hand, since no seat then fails the test.
    return std::ranges::all_of(seatsInHand(seats),
                               [&](int seat) { return seat == my.seat || seats[seat]->asset <= 0; });
}

int winRate(int wins, int losses) {
    if (wins <= 0 || losses < 0) return 0;
    // The sum is widened first so that it cannot overflow, and the cast cuts the fraction: 2 wins
    // and 1 loss give 66.
    return static_cast<int>(static_cast<float>(wins) / static_cast<float>(std::int64_t{wins} + losses) * 100);
}

bool mustLeave(const GameRoom& room, const User& my, bool shutdownShown) {
    constexpr std::int64_t kBroke = 500;
    // Whoever is still in a running hand is judged at its end, and whoever plays on in a re-game stays for its pot.
    if (isInHand(&my) && (!isBetweenHands(room) || room.winnerSeat == kNoSeat)) return false;
    if (my.forceOut && !my.isPlaying) return true;
    // Holding exactly the seed money is not enough to stay.
    if (my.asset <= room.seedMoney) return true;
    return !room.isStarChipGame && (my.asset <= kBroke || shutdownShown);
}

std::string_view roomChangeRefusal(int channel, const User& my) {
    constexpr std::array<std::int64_t, 4> kMinimumFromChannel2{10'000'000, 50'000'000, 500'000'000, 5'000'000'000};
    // A maximum of 0 means no limit, and only channels 1 and 3 are checked for one.
    const std::int64_t maximum = channel == 1 || channel == 3 ? my.channelLimits[channel - 1].maximum : 0;
    if (maximum != 0 && my.asset > maximum) return "현재 채널의 최대 입장 금액을 초과하여\n방이동이 불가능합니다.";
    if (channel >= 2 && channel <= 5 && my.asset < kMinimumFromChannel2[channel - 2]) {
        return "현재 채널의 입장 금액보다 보유금이 부족하여\n방이동이 불가능합니다.";
    }
    return {};
}

}  // namespace darov::table
