#include "standin/features/card_open.h"

#include <algorithm>
#include <array>

namespace darov::standin {
namespace {

using Pair = std::pair<int, int>;

constexpr int kPrice = 30;
constexpr int kMostDoublings = 20;
constexpr std::array<Pair, 6> kNamedMonths{{{1, 2}, {1, 4}, {1, 9}, {1, 10}, {4, 10}, {4, 6}}};

/// 0 for 구사.
std::int64_t prizeFor(Pair dealt) {
    const Pair cards = std::minmax(dealt.first, dealt.second);
    const Pair months = std::minmax({dealt.first % 100, dealt.second % 100});
    if (cards == Pair{3, 8}) return 10'000'000;
    if (cards == Pair{1, 3} || cards == Pair{1, 8}) return 7'000'000;
    if (months == Pair{10, 10}) return 4'500'000;
    if (months.first == months.second) return 3'000'000;
    if (months == Pair{4, 9}) return 0;
    if (std::ranges::find(kNamedMonths, months) != kNamedMonths.end()) return 2'000'000;
    return (months.first + months.second) % 10 == 9 ? 1'000'000 : 500'000;
}

Pair drawCards(Random& random) {
    std::array deck{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    random.shuffle(deck);
    return {deck[0], deck[1]};
}

}  // namespace

CardOpen::CardOpen(Server& server) : Feature(server) {
    on(200, &CardOpen::deal);
    server.on(210, [this](const Request&) { send(doublings_ > 0 ? 212 : 211); });
}

void CardOpen::deal() {
    Account& player = account();
    if (doublings_ == 0 && !charge(player.starChips, kPrice)) return send(203);

    const Pair cards = fixedOr(server().luck().openedCards, drawCards(random()));
    const std::int64_t prize = prizeFor(cards) << doublings_;
    // Paid at once, so that a player who leaves before turning the cards loses nothing.
    if (prize > 0) post(player, Reward::Money, prize, "패 열기 당첨금");
    send(201, {{"card_1", cards.first},
               {"card_2", cards.second},
               {"recount", doublings_},
               {"reward_asset", prize},
               {"coin", player.starChips}});
    doublings_ = prize > 0 ? 0 : std::min(doublings_ + 1, kMostDoublings);
}

}  // namespace darov::standin
