/*
 * Turns a hand's grade into a board row, an outcome and a title, and doubles prizes for replays.
 * The functions keep no state, and rewardRow() and outcomeOf() must agree on which hand is played
 * again.
 */
#include "minigames/card_open/rewards.h"

#include "core/state/money.h"
#include "table/rules/jokbo_grade.h"

namespace darov::cardopen {
namespace {

using namespace JokboGrade;

constexpr int kWeakestNamedHand = 40;
constexpr int kNinePoints = 9;

}  // namespace

// The order matters: each test relies on the stronger hands having returned already.
std::size_t rewardRow(int grade) {
    if (grade == kBright38) return 0;
    if (grade >= kBright13) return 1;
    if (grade == kTenPair) return 2;
    if (grade >= kOnePair) return 3;
    if (isFourNine(grade)) return 7;
    if (grade >= kWeakestNamedHand) return 4;
    return grade == kNinePoints ? 5 : 6;
}

Outcome outcomeOf(int grade) {
    if (grade == kBright38) return Outcome::Bright38;
    if (isFourNine(grade)) return Outcome::Again;
    return grade >= kWeakestNamedHand ? Outcome::BigWin : Outcome::NormalWin;
}

std::string handTitle(int firstCard, int secondCard) {
    const int grade = getJokboGrade(firstCard, secondCard);
    if (grade == 0) return "망통";
    if (grade == kNinePoints) return "갑오";
    const std::string name = JokboGradeKorean::getJokboGradeKorean(firstCard, secondCard);
    return grade > 0 && grade < kNinePoints ? std::to_string(grade) + name : name;
}

// Three doublings make 1,000,000 into 8,000,000; zero or negative times change nothing. The cap of
// 64 bounds the loop, as that many doublings take any non-zero amount past 64 bits.
std::int64_t doubled(std::int64_t amount, int times) {
    for (int left = std::min(times, 64); left > 0; --left) amount = saturatingMultiply(amount, 2);
    return amount;
}

bool isGoodFirstCard(int card) {
    constexpr std::array kGood{1, 3, 8, 101, 4, 104, 9, 109, 10, 110};
    return std::ranges::find(kGood, card) != kGood.end();
}

}  // namespace darov::cardopen
