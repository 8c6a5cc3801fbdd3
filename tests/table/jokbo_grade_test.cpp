/*
 * Checks the grade and Korean name of every two-card hand against a table written by hand, so that
 * the rules are not tested against themselves. Cards are numbered 1 to 10 and 101 to 110. Plain
 * points grade 0 to 9 and named hands from 40 up, except two special hands with the negative
 * grades -1 and -10. The other tests cover ids that are no card and one card given twice, neither
 * of which the table holds.
 */
#include "table/rules/jokbo_grade.h"

#include <climits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace darov {
namespace {

// Written out by hand: row n holds the grades of the nth card with every card after it.
// clang-format off
const std::vector<std::vector<int>> kGrades = {
    //         2     3   4  5   6    7     8   9  10  101  102  103  104  105  106  107  108  109   110
    /*   1 */ {90, 1100, 80, 6,  7,   8, 1150, 70, 60, 100,  90,   4,  80,   6,   7,   8,   9,  70,   60},
    /*   2 */ {       5,  6, 7,  8,   9,    0,  1,  2,  90, 200,   5,   6,   7,   8,   9,   0,   1,    2},
    /*   3 */ {           7, 8,  9,  -1, 1200,  2,  3,   4,   5, 300,   7,   8,   9,   0,   1,   2,    3},
    /*   4 */ {              9, 40, -10,    2, 94, 50,  80,   6,   7, 400,   9,  40,   1,   2,  49,   50},
    /*   5 */ {                  1,   2,    3,  4,  5,   6,   7,   8,   9, 500,   1,   2,   3,   4,    5},
    /*   6 */ {                       3,    4,  5,  6,   7,   8,   9,  40,   1, 600,   3,   4,   5,    6},
    /*   7 */ {                             5,  6,  7,   8,   9,   0,   1,   2,   3, 700,   5,   6,    7},
    /*   8 */ {                                 7,  8,   9,   0,   1,   2,   3,   4,   5, 800,   7,    8},
    /*   9 */ {                                     9,  70,   1,   2,  49,   4,   5,   6,   7, 900,    9},
    /*  10 */ {                                         60,   2,   3,  50,   5,   6,   7,   8,   9, 1000},
    /* 101 */ {                                              90,   4,  80,   6,   7,   8,   9,  70,   60},
    /* 102 */ {                                                    5,   6,   7,   8,   9,   0,   1,    2},
    /* 103 */ {                                                         7,   8,   9,   0,   1,   2,    3},
    /* 104 */ {                                                              9,  40,   1,   2,  49,   50},
    /* 105 */ {                                                                   1,   2,   3,   4,    5},
    /* 106 */ {                                                                        3,   4,   5,    6},
    /* 107 */ {                                                                             5,   6,    7},
    /* 108 */ {                                                                                  7,    8},
    /* 109 */ {                                                                                        9},
};
// clang-format on

const std::map<int, std::string> kNames = {
    {1200, "38광땡"}, {1150, "광땡"}, {1100, "광땡"}, {1000, "장땡"}, {900, "9땡"},      {800, "8땡"},
    {700, "7땡"},     {600, "6땡"},   {500, "5땡"},   {400, "4땡"},   {300, "3땡"},      {200, "2땡"},
    {100, "1땡"},     {94, "구사"},   {90, "알리"},   {80, "독사"},   {70, "구삥"},      {60, "장삥"},
    {50, "장사"},     {49, "구사"},   {40, "세륙"},   {-1, "땡잡이"}, {-10, "암행어사"},
};

// Each pair is asked for in both orders, because the table holds it once, under the card that
// comes first.
TEST(JokboGrade, EveryPairHasItsGradeAndNameInEitherOrder) {
    int pairs = 0;
    for (size_t row = 0; row < kGrades.size(); ++row) {
        for (size_t column = 0; column < kGrades[row].size(); ++column, ++pairs) {
            const int first = kAllCards.at(row);
            // The row's own card is skipped, so column 0 is the next card. In the row of 4 (index
            // 3), column 4 leads to index 8, the card 9, with grade 94.
            const int second = kAllCards.at(row + 1 + column);
            const int grade = kGrades[row][column];
            // A grade without a name of its own is plain points and reads 끗. Two grades share the
            // name 구사: 94 for 4 with 9, and 49 when at least one of the two is from the second
            // ten, such as 4 with 109.
            const std::string name = kNames.contains(grade) ? kNames.at(grade) : "끗";
            // Names the two cards in any failure below, since the grade alone would not tell which
            // of the pairs went wrong.
            SCOPED_TRACE(testing::Message() << first << " with " << second);
            EXPECT_EQ(JokboGrade::getJokboGrade(first, second), grade);
            EXPECT_EQ(JokboGrade::getJokboGrade(second, first), grade);
            EXPECT_EQ(JokboGradeKorean::getJokboGradeKorean(first, second), name);
            EXPECT_EQ(JokboGradeKorean::getJokboGradeKorean(second, first), name);
        }
    }
    // Twenty cards make 20 * 19 / 2 = 190 pairs. The loops follow the table's own sizes, so a
    // missing row or number would otherwise go unnoticed.
    EXPECT_EQ(pairs, 190);
}

TEST(JokboGrade, AnIdThatIsNoCardMakesNoHand) {
    // These are the neighbours of both ranges, a number beyond them, and the ends of int, where
    // adding the ids before checking them would overflow.
    for (const int id : {0, -1, 11, 100, 111, 201, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(isValidCard(id)) << id;
        EXPECT_EQ(JokboGrade::getJokboGrade(id, 1), 0) << id;
        // The same bad id twice must not be counted by its last digit either: 11 with 11 would
        // give 2 points, yet 0 is expected.
        EXPECT_EQ(JokboGrade::getJokboGrade(id, id), 0) << id;
        EXPECT_EQ(JokboGradeKorean::getJokboGradeKorean(1, id), "끗") << id;
    }
}

TEST(JokboGrade, TheSameCardTwiceCountsOnlyItsPoints) {
    for (const int card : kAllCards) {
        // A pair needs two different cards of a month: 7 with 107 is 700, but 7 with 7 is 14 and
        // so 4 points. For 107 twice, 214 leaves 4 as well.
        EXPECT_EQ(JokboGrade::getJokboGrade(card, card), card * 2 % 10) << card;
    }
}

}  // namespace
}  // namespace darov
