#pragma once

#include <array>
#include <string>

namespace darov {

/// 1 to 10 are the first cards of the ten months, 101 to 110 the second ones.
inline constexpr std::array kAllCards{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

constexpr bool isValidCard(int card) {
    return (card >= 1 && card <= 10) || (card >= 101 && card <= 110);
}

constexpr int cardMonth(int card) {
    return card % 100;
}

constexpr bool isBrightCard(int card) {
    return card == 1 || card == 3 || card == 8;
}

namespace JokboGrade {

// A higher grade is a better hand, and 0 to 9 are plain points.
inline constexpr int kBright38 = 1200;
inline constexpr int kBright18 = 1150;
inline constexpr int kBright13 = 1100;
inline constexpr int kTenPair = 1000;
inline constexpr int kNinePair = 900;
inline constexpr int kOnePair = 100;
inline constexpr int kAli = 90;

// The special hands, whose numbers say nothing about their strength.
inline constexpr int kHighFourNine = 94;  ///< 구사 of the two first cards
inline constexpr int kFourNine = 49;      ///< 구사
inline constexpr int kPairCatcher = -1;   ///< 땡잡이
inline constexpr int kInspector = -10;    ///< 암행어사

constexpr bool isFourNine(int grade) {
    return grade == kFourNine || grade == kHighFourNine;
}

/// The order of the cards does not matter. An id that is no card gives 0.
int getJokboGrade(int firstCard, int secondCard);

}  // namespace JokboGrade

namespace JokboGradeKorean {

/// "38광땡", "7땡", "알리"... Every plain point count is "끗".
std::string getJokboGradeKorean(int firstCard, int secondCard);

}  // namespace JokboGradeKorean

}  // namespace darov
