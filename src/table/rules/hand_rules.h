#pragma once

#include <array>
#include <string>

/// What the table makes of the player's own cards. The server decides who wins.
namespace darov::table {

using Hand = std::array<int, 3>;

/// The three pairs of a three-card hand, as indexes into it.
inline constexpr std::array<std::array<int, 2>, 3> kPairs{{{0, 1}, {1, 2}, {0, 2}}};

int pairGrade(const Hand& hand, int pair);

/// The pair that is played when the player does not choose: the first of the best, a four-nine counting as 0.
int defaultPair(const Hand& hand);

/// The hand board's rows, from the top.
inline constexpr std::array kBoardGrades{1200, 1100, 1150, 1000, 900, 800, 700, 600, 500, 400, 300,
                                         200,  100,  90,   80,   70,  60,  50,  40,  9,   8,   7,
                                         6,    5,    4,    3,    2,   1,   0,   -10, -1,  49,  94};
inline constexpr float kBoardRowPitch = 0.32f;
/// How far the board's list can be moved. It rests at the upper end.
inline constexpr float kBoardLowestY = -2.8f;
inline constexpr float kBoardRestingY = 6.4f;

/// The row of the first two cards, or of the best pair of all three: a four-nine then loses to any points.
int boardRow(const Hand& hand, bool threeCards);
/// Where the list must be for a row to be in view.
float boardListY(int row);
/// The board's window shows this many whole rows, the marked one in the middle. The list stops where the first or
/// the last row is at the window's edge, and a drag moves it by whole rows.
inline constexpr int kBoardRowsShown = 5;
float boardShownY(float listY);

enum class Glow { None, Normal, Pair, BrightPair };

/// Celebrates each improvement of a hand once.
class MadeHands {
public:
    struct Celebration {
        Glow glow = Glow::None;
        /// Empty for none.
        std::string voice;

        bool operator==(const Celebration&) const = default;
    };

    Celebration celebrate(const Hand& hand, bool threeCards);

private:
    int mostJokboPoint_ = 0;
    bool isShowSpecialJokboPTC_ = false;
};

}  // namespace darov::table
