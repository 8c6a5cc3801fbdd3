/*
 * Grades the pairs of the player's own hand, finds and scrolls to the matching row of the hand
 * board, and picks the glow and voice for a hand that improves. MadeHands carries the best grade
 * and the special-hand flag from one call to the next; the rest is computed from the arguments.
 */
#include "table/rules/hand_rules.h"

#include <algorithm>
#include <cmath>

#include "table/rules/jokbo_grade.h"

namespace darov::table {

using namespace JokboGrade;

int pairGrade(const Hand& hand, int pair) {
    return getJokboGrade(hand[kPairs[pair][0]], hand[kPairs[pair][1]]);
}

int defaultPair(const Hand& hand) {
    return std::ranges::max({0, 1, 2}, {}, [&](int pair) {
        const int grade = pairGrade(hand, pair);
        return isFourNine(grade) ? 0 : grade;
    });
}

int boardRow(const Hand& hand, bool threeCards) {
    int best = pairGrade(hand, 0);
    for (int pair = 1; threeCards && pair < std::ssize(kPairs); ++pair) {
        const int grade = pairGrade(hand, pair);
        if (grade > best || (grade >= 1 && isFourNine(best))) best = grade;
    }
    // The index in kBoardGrades is the row, so 1200 gives 0 and 1150 gives 2.
    return static_cast<int>(std::ranges::find(kBoardGrades, best) - kBoardGrades.begin());
}

float boardListY(int row) {
    // Row 2 lies at -2.65. Rows 0 and 1 would fall below the lowest position and are held at -2.8.
    return std::max(kBoardLowestY, -2.65f + kBoardRowPitch * static_cast<float>(row - 2));
}

float boardShownY(float listY) {
    constexpr int kMiddle = kBoardRowsShown / 2;
    // Inverts boardListY and rounds to a whole row, then the clamp keeps it within 2 to 30. The
    // resting 6.4 gives 28.28 rows, rounded to 28, plus 2: row 30, shown at 6.31.
    const float rows = std::round((listY - boardListY(2)) / kBoardRowPitch) + 2;
    const float last = static_cast<float>(std::ssize(kBoardGrades) - 1 - kMiddle);
    return boardListY(2) + kBoardRowPitch * (std::clamp(rows, static_cast<float>(kMiddle), last) - 2);
}

MadeHands::Celebration MadeHands::celebrate(const Hand& hand, bool threeCards) {
    int best = pairGrade(hand, 0);
    bool special = false;
    for (int pair = 0; pair < (threeCards ? 3 : 1); ++pair) {
        const int grade = pairGrade(hand, pair);
        best = std::max(best, grade);
        special = special || grade < 0 || isFourNine(grade);
    }

    // Only a strictly better grade passes, so repeating a call with the same cards does not
    // celebrate again. A grade of 9 glows without a voice.
    if (best >= 9 && best > mostJokboPoint_) {
        mostJokboPoint_ = best;
        if (best > kTenPair) return {Glow::BrightPair, "/etc/hopengood1"};
        if (best >= kOnePair) return {Glow::Pair, "/etc/hopengood2"};
        return {Glow::Normal, best >= 80 ? "/etc/hopengood3" : best >= 40 ? "/etc/hopengood4" : ""};
    }
    if (special && !isShowSpecialJokboPTC_) {
        isShowSpecialJokboPTC_ = true;
        mostJokboPoint_ = best;
        return {Glow::Normal, ""};
    }
    return {Glow::None, best <= 8 ? "/etc/hopenbad" : ""};
}

}  // namespace darov::table
