/*
 * Deals a round on request, charging star chips unless the last hand left a free round, and posts
 * the prize as mail; the count of doublings links one round to the next and lives in memory alone.
 */
#include "standin/features/card_open.h"

#include <algorithm>

#include "table/rules/jokbo_grade.h"

namespace darov::standin {
namespace {

using Pair = std::pair<int, int>;

constexpr int kPrice = 30;
// Keeps the shifted prize well inside 64 bits: 10,000,000 << 20 is about 10.5 trillion.
constexpr int kMostDoublings = 20;
constexpr int kWeakestNamedHand = 40;

/// 0 for 구사.
std::int64_t prizeFor(Pair cards) {
    using namespace JokboGrade;
    const int grade = getJokboGrade(cards.first, cards.second);
    // Tested first, because each later path gives a prize. The rest runs from the best grade down,
    // so the first match decides.
    if (isFourNine(grade)) return 0;
    if (grade == kBright38) return 10'000'000;
    if (grade >= kBright13) return 7'000'000;
    if (grade == kTenPair) return 4'500'000;
    if (grade >= kOnePair) return 3'000'000;
    if (grade >= kWeakestNamedHand) return 2'000'000;
    return grade == 9 ? 1'000'000 : 500'000;
}

Pair drawCards(Random& random) {
    auto deck = kAllCards;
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
    // After two 구사 hands a prize of 500,000 becomes 500,000 << 2 = 2,000,000; a prize of 0 stays
    // 0.
    const std::int64_t prize = prizeFor(cards) << doublings_;
    // Paid at once, so that a player who leaves before turning the cards loses nothing.
    if (prize > 0) post(player, Reward::Money, prize, "패 열기 당첨금");
    send(201, {{"card_1", cards.first},
               {"card_2", cards.second},
               {"recount", doublings_},
               {"reward_asset", prize},
               {"coin", player.starChips}});
    // Changed after the answer, whose "recount" is the doubling of the round just dealt.
    doublings_ = prize > 0 ? 0 : std::min(doublings_ + 1, kMostDoublings);
}

}  // namespace darov::standin
