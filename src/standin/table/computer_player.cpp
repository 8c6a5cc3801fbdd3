/*
 * Makes up computer players and decides how they bet. chooseBet turns the cards held so far into a
 * confidence between roughly 0 and 1 through handValue, bends it by chance and boldness, and
 * compares it with fixed thresholds for raising and with the price of a call for staying in.
 * Nothing is remembered between calls: the table is only read, and all chance comes from the
 * Random passed in.
 */
#include "standin/table/computer_player.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "table/rules/jokbo_grade.h"

namespace darov::standin {
namespace {

struct Regular {
    std::string_view nickname;
    int avatar;
    std::string_view voice;
    float boldness;
    int rank = 0;
    int highRank = 0;
};

// Nicknames and avatars are unique in this list, and inventPlayer tells people apart by either. It
// draws until it hits somebody who is not seated, so the list must stay longer than the table has
// seats.
constexpr Regular kRegulars[] = {
    {"한양선비", 1, "man3", 0.2f},         {"꽃분이", 2, "woman3", 0.4f},
    {"퇴근한김대리", 3, "man3", 0.3f},     {"부산아지매", 4, "woman2", 0.7f, 3},
    {"지리산도사", 5, "man2", 0.3f, 0, 2}, {"돌쇠", 6, "man2", 0.8f},
    {"포커페이스", 7, "woman1", 0.5f, 1},  {"불곰형님", 8, "man1", 0.9f},
    {"욕심없는할매", 9, "woman2", 0.1f},   {"동네백수", 10, "man2", 0.6f},
    {"오늘은럭키", 11, "woman3", 0.6f},    {"장돌뱅이", 12, "man2", 0.4f, 5},
    {"박회장", 13, "man1", 0.5f, 0, 3},    {"매화향기", 14, "woman1", 0.3f, 4},
    {"산적두목", 15, "man1", 1.0f},        {"총알택시", 16, "man2", 0.7f},
    {"밤무대황제", 17, "man3", 0.8f},      {"백전노장", 18, "man1", 0.4f, 0, 4},
    {"달빛나비", 19, "woman3", 0.5f, 2},   {"바람의승부사", 20, "man3", 0.9f, 0, 1},
    {"홍마담", 21, "woman1", 0.7f, 0, 5},  {"나랏님", 22, "man1", 0.6f},
};

/// The share of all pairs that this one beats.
double rankOf(Pair pair) {
    const int grade = gradeOf(pair);
    // A likely re-game is as good as an even chance.
    if (JokboGrade::isFourNine(grade)) return 0.6;

    double pairs = 0, beaten = 0;
    for (const int first : kAllCards) {
        for (const int second : kAllCards) {
            // Takes each pair once, whichever card comes first. Pairs of equal strength count as
            // not beaten.
            if (first >= second) continue;
            ++pairs;
            if (plainStrength(gradeOf({first, second})) < plainStrength(grade)) ++beaten;
        }
    }
    return beaten / pairs;
}

// Half is the fallback and is not checked here, so the caller must know it to be legal.
Bet chooseRaise(const Betting& betting, Random& random) {
    const Bet wish = random.pick(std::array{Bet::Half, Bet::Half, Bet::Quarter, Bet::Ddadang, Bet::Pping});
    return isLegal(betting, wish) ? wish : Bet::Half;
}

}  // namespace

Player inventPlayer(const TableState& table, Random& random) {
    const auto isSeated = [&](const Regular& regular) {
        return std::ranges::any_of(table.players, [&](const auto& player) {
            return player && (player->nickname == regular.nickname || player->avatar == regular.avatar);
        });
    };
    const Regular* regular = &random.pick(kRegulars);
    while (isSeated(*regular)) regular = &random.pick(kRegulars);

    // The figures are derived from one another so that they agree: 50 * 40 gives 2000 hands, 30
    // percent of them 600 wins, which leaves 1400 losses, and a divisor of 5 makes 120 all-ins.
    const int hands = random.between(20, 200) * random.between(1, 100);
    const int wins = hands * random.between(20, 40) / 100;
    return {.id = fmt::format("regular_{}", regular->avatar),
            .nickname = std::string(regular->nickname),
            .avatar = regular->avatar,
            .voice = std::string(regular->voice),
            .rank = regular->rank,
            .highRank = regular->highRank,
            .allIns = random.chance(0.25f) ? 0 : wins / random.between(2, 10),
            .wins = wins,
            .losses = hands - wins,
            .moneyChange = Money{table.room.seed()} * random.between(-200, 200),
            .boldness = regular->boldness};
}

Money inventBankroll(const Room& room, Random& random) {
    // Between 100 and 800 seeds in steps of a tenth: a seed of 100 and a draw of 1234 give 12340.
    return Money{room.seed()} * random.between(1'000, 8'000) / 10;
}

double handValue(std::span<const int> cards, Game game) {
    // An unfinished hand is worth the average over every card it does not hold yet, found by
    // calling itself until the hand is full. The cards must not outnumber those of a full hand, or
    // the recursion misses its end. The exponent lowers a three-card hand: a rank of 0.8 becomes
    // about 0.57.
    const bool three = game == Game::ThreeCard;
    // With three cards the opponent has three pairs to choose from.
    if (std::ssize(cards) == (three ? 3 : 2)) return std::pow(rankOf(bestPair(cards)), three ? 2.5 : 1);

    std::vector<int> whole(cards.begin(), cards.end());
    double sum = 0;
    for (const int next : kAllCards) {
        if (std::ranges::count(cards, next) > 0) continue;
        whole.push_back(next);
        sum += handValue(whole, game);
        whole.pop_back();
    }
    return sum / static_cast<double>(kAllCards.size() - cards.size());
}

Bet chooseBet(const TableState& table, Random& random) {
    const Betting& betting = table.betting;
    const int seat = betting.turn;
    const float boldness = table.players[seat]->boldness;
    const auto held = std::span(table.holdings[seat].cards).first(static_cast<std::size_t>(table.cardsOut()));
    // From 3 percent for the timid to 13 percent at boldness 1. The 0.85 lies above both raising
    // thresholds below, so a bluff raises whenever it may.
    const bool bluffs = random.chance(0.03f + 0.1f * boldness);
    const double confidence = bluffs ? 0.85 : handValue(held, table.game()) + random.real(-0.1f, 0.1f);

    // Opening the first round allows nothing but these two.
    if (betting.firstRound && !betting.opened) return confidence < 0.3 ? Bet::Die : Bet::Half;
    if (confidence > (betting.opened ? 0.8 : 0.65) && isLegal(betting, Bet::Half)) return chooseRaise(betting, random);
    if (!betting.opened) return Bet::Check;

    const auto cost = static_cast<double>(costOf(betting, Bet::Call));
    // Staying in is free here, so even the worst hand does not fold.
    if (cost == 0) return Bet::Call;
    const double odds = cost / (cost + static_cast<double>(pot(betting)));
    const double risk = cost / static_cast<double>(table.money(seat));
    const double caution = (betting.firstRound ? 0.12 : 0.3) - 0.12 * boldness;
    // With 200 to pay into a pot of 1000, 2000 in hand and boldness 0.5, a later round asks for
    // more than 0.167 + 0.24 + 0.025 = 0.432; the first round, with its smaller caution, for about
    // 0.252.
    return confidence > odds + caution + 0.25 * risk ? Bet::Call : Bet::Die;
}

double thinkingTime(Random& random) {
    return random.chance(0.08f) ? random.real(3, 5) : random.real(0.8f, 1.9f);
}

}  // namespace darov::standin
