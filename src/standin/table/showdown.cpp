/*
 * Ranks hands and divides stakes, with no state kept between calls. A pair becomes a grade, judge
 * turns the grades into strengths in two passes because a special hand's power depends on the best
 * plain hand, and payOut shares the stakes by those strengths.
 */
#include "standin/table/showdown.h"

#include <algorithm>
#include <vector>

#include "table/rules/jokbo_grade.h"

namespace darov::standin {
namespace {

using namespace JokboGrade;

int strengthAgainst(int grade, int best) {
    const bool catches = (grade == kPairCatcher && best >= kOnePair && best <= kNinePair) ||
                         (grade == kInspector && (best == kBright13 || best == kBright18));
    // One above the best plain strength is enough to beat it. When the power does not apply, the
    // hand falls back to its plain value.
    return catches ? best + 1 : plainStrength(grade);
}

bool forcesRegame(int grade, int best) {
    return (grade == kFourNine && best <= kAli) || (grade == kHighFourNine && best <= kNinePair);
}

/// The strongest hands among the seats that staked at least `level`.
std::vector<int> takersOf(Money level, const PerSeat<Money>& stakes, const Strengths& strengths) {
    std::vector<int> takers;
    for (const int seat : kAllSeats) {
        if (!strengths[seat] || stakes[seat] < level) continue;
        if (!takers.empty() && strengths[seat] > strengths[takers[0]]) takers.clear();
        if (takers.empty() || strengths[seat] == strengths[takers[0]]) takers.push_back(seat);
    }
    return takers;
}

}  // namespace

int gradeOf(Pair pair) {
    return getJokboGrade(pair[0], pair[1]);
}

int plainStrength(int grade) {
    if (isFourNine(grade)) return 3;
    if (grade == kInspector) return 1;
    return grade == kPairCatcher ? 0 : grade;
}

Pair bestPair(std::span<const int> cards) {
    if (cards.size() < 3) return {cards[0], cards[1]};
    // A likely re-game is worth more than any plain points.
    const auto worth = [](Pair pair) { return isFourNine(gradeOf(pair)) ? 10 : plainStrength(gradeOf(pair)); };
    const Pair pairs[] = {{cards[0], cards[1]}, {cards[1], cards[2]}, {cards[0], cards[2]}};
    // On equal worth the earlier pair in the list is kept.
    return std::ranges::max(pairs, {}, worth);
}

Verdict judge(const PerSeat<std::optional<int>>& grades) {
    int best = 0;
    for (const auto& grade : grades) best = std::max(best, plainStrength(grade.value_or(0)));

    Verdict verdict;
    for (const int seat : kAllSeats) {
        if (!grades[seat]) continue;
        // A seat without a hand keeps an empty strength, which compares below any number and so
        // cannot reach the top.
        verdict.strengths[seat] = strengthAgainst(*grades[seat], best);
        verdict.fourNine |= forcesRegame(*grades[seat], best);
    }

    const auto top = std::ranges::max_element(verdict.strengths);
    if (!verdict.fourNine && std::ranges::count(verdict.strengths, *top) == 1) {
        verdict.winner = static_cast<int>(top - verdict.strengths.begin());
        return verdict;
    }
    for (const int seat : kAllSeats) {
        verdict.regame[seat] = verdict.fourNine ? grades[seat].has_value() : verdict.strengths[seat] == *top;
    }
    return verdict;
}

PerSeat<Money> payOut(const PerSeat<Money>& stakes, const Strengths& strengths, Money floor) {
    PerSeat<Money> levels = stakes;
    std::ranges::sort(levels);

    PerSeat<Money> paid{};
    // Each distinct stake closes one layer. With stakes of 100, 300 and 300 and the 100 strongest,
    // that seat takes 3 * 100 = 300, and the better of the others takes 2 * 200 = 400; the
    // repeated 300 is then skipped.
    for (const Money level : levels) {
        if (level <= floor) continue;
        std::vector<int> payers;
        for (const int seat : kAllSeats) {
            if (stakes[seat] >= level) payers.push_back(seat);
        }
        std::vector<int> takers = takersOf(level, stakes, strengths);
        // Equal shares return to each payer exactly what they put into the layer.
        if (takers.empty()) takers = payers;

        const Money pot = (level - floor) * std::ssize(payers);
        for (const int seat : takers) paid[seat] += pot / std::ssize(takers);
        // The indivisible rest goes to the lowest-numbered taker, so the layer is paid out in
        // full.
        paid[takers[0]] += pot % std::ssize(takers);
        floor = level;
    }
    return paid;
}

Money ddaengBonus(int grade, Money seed) {
    if (grade == kBright38) return 20 * seed;
    if (grade >= kTenPair) return 10 * seed;
    return grade >= kOnePair ? 5 * seed : 0;
}

}  // namespace darov::standin
