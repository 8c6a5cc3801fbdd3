#include "table/rules/jokbo_grade.h"

#include <algorithm>

namespace darov {
namespace {

using namespace JokboGrade;

struct NamedHand {
    int low;
    int high;
    int grade;
    const char* name;
};

// Hands that need these very cards come before those that any card of the month makes.
constexpr NamedHand kByCard[] = {
    {3, 8, kBright38, "38광땡"},   {1, 8, kBright18, "광땡"},      {1, 3, kBright13, "광땡"},
    {4, 9, kHighFourNine, "구사"}, {3, 7, kPairCatcher, "땡잡이"}, {4, 7, kInspector, "암행어사"},
};

constexpr NamedHand kByMonth[] = {
    {10, 10, kTenPair, "장땡"}, {1, 2, kAli, "알리"}, {1, 4, 80, "독사"},        {1, 9, 70, "구삥"},
    {1, 10, 60, "장삥"},        {4, 10, 50, "장사"},  {4, 9, kFourNine, "구사"}, {4, 6, 40, "세륙"},
};

const NamedHand* findNamedHand(int firstCard, int secondCard) {
    const auto matches = [](const NamedHand& hand, int a, int b) {
        return hand.low == std::min(a, b) && hand.high == std::max(a, b);
    };
    for (const auto& hand : kByCard)
        if (matches(hand, firstCard, secondCard)) return &hand;
    for (const auto& hand : kByMonth)
        if (matches(hand, cardMonth(firstCard), cardMonth(secondCard))) return &hand;
    return nullptr;
}

}  // namespace

int JokboGrade::getJokboGrade(int firstCard, int secondCard) {
    if (!isValidCard(firstCard) || !isValidCard(secondCard)) return 0;
    // The same card twice is no pair and no named hand: a pair is the two cards of a month.
    if (firstCard == secondCard) return (firstCard + secondCard) % 10;
    if (const auto* hand = findNamedHand(firstCard, secondCard)) return hand->grade;
    if (cardMonth(firstCard) == cardMonth(secondCard)) return kOnePair * cardMonth(firstCard);
    return (firstCard + secondCard) % 10;
}

std::string JokboGradeKorean::getJokboGradeKorean(int firstCard, int secondCard) {
    if (!isValidCard(firstCard) || !isValidCard(secondCard)) return "끗";
    if (const auto* hand = findNamedHand(firstCard, secondCard)) return hand->name;
    if (cardMonth(firstCard) == cardMonth(secondCard)) return std::to_string(cardMonth(firstCard)) + "땡";
    return "끗";
}

}  // namespace darov
