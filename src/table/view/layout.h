#pragma once

#include <array>

#include "core/state/game_room.h"
#include "platform/scene/geometry.h"

/// Where things lie on the table: 100 pixels to the unit, from the bottom left. Arrays are by slot.
namespace darov::table {

inline constexpr float kUnit = 100;

template <class T>
using PerSlot = std::array<T, kSeatCount>;

inline constexpr PerSlot<Vec2> firstCardPosition{
    {{2.18f, 5.5f}, {2.18f, 3.75f}, {6.69f, 2.09f}, {9.67f, 3.75f}, {9.67f, 5.5f}}};
inline constexpr PerSlot<Vec2> middleCardPosition{
    {{2.65f, 5.5f}, {2.65f, 3.75f}, {7.36f, 2.09f}, {10.14f, 3.75f}, {10.14f, 5.5f}}};
inline constexpr PerSlot<Vec2> secondCardPosition{
    {{3.12f, 5.5f}, {3.12f, 3.75f}, {8.03f, 2.09f}, {10.61f, 3.75f}, {10.61f, 5.5f}}};
inline constexpr PerSlot<Vec2> chipPosition{
    {{2.67f, 5.53f}, {2.67f, 3.78f}, {7.39f, 1.98f}, {10.16f, 3.78f}, {10.66f, 5.53f}}};
/// The outer end of each balloon.
inline constexpr PerSlot<Vec2> chatPosition{
    {{0.22f, 6.31f}, {0.22f, 4.56f}, {4.51f, 3.29f}, {12.58f, 4.56f}, {12.58f, 6.31f}}};

/// The player's own three cards are shown larger than the others', and are spread so that the middle one stays in
/// sight.
inline constexpr std::array<Vec2, 3> kOwnThreeCardPosition{{{6.69f, 2.09f}, {7.74f, 2.09f}, {8.79f, 2.09f}}};

inline constexpr Vec2 kDeckPosition{6.4f, 7.2f};
/// The pot's chips lie around this point, at most this far above or below it, so that the tallest note keeps to the
/// felt and clear of the pot's totals.
inline constexpr Vec2 kPilePosition{6.4f, 5.62f};
inline constexpr float kPileRowStep = 0.024f;
inline constexpr std::array<Vec2, 2> firstCardSelectPosition{{{5.6f, 2.67f}, {7.19f, 2.67f}}};
inline constexpr std::array<Vec2, 3> kPairPanelPosition{{{3.84f, 2.2f}, {6.4f, 2.2f}, {8.96f, 2.2f}}};
/// Where the two-card game squeezes its last card. A three-card hand squeezes at its own last card's point, and the
/// hand, thumb and arrow keep the same places around the card.
inline constexpr Vec2 kSqueezePosition{8.11f, 2.3f};
inline constexpr Vec2 kFingerPosition{8.21f, -0.15f};
inline constexpr Vec2 kArrowPosition{8.11f, 3.36f};
/// Under the cover, so that only the fingertips show beside it, clear of the hand board.
inline constexpr Vec2 kPalmPosition{7.88f, 1.5f};
inline constexpr float kBoardListX = 10.1f;
/// The questions of the lower left corner wait here, and slide to the origin.
inline constexpr Vec2 kQuestionParked{-5.71f, 0};
/// The round buttons of that corner, left to right: the hand board's, the chat's and the kick's. A question hides the
/// last two and takes their place, so the board's stays in sight beside it.
inline constexpr Vec2 kBoardButtonPosition{0.56f, 1.48f};
inline constexpr Vec2 kChatButtonPosition{1.48f, 1.48f};
inline constexpr Vec2 kKickButtonPosition{2.4f, 1.48f};

inline constexpr float kCardScale = 0.58f;
inline constexpr float kOwnCardScale = 0.825f;

/// The order of the table's own children, back to front.
namespace depth {

inline constexpr float kBackground = -10;
inline constexpr float kSpotlight = -9.5f;
inline constexpr float kChips = -9;
inline constexpr float kGlows = -1;
inline constexpr float kPanels = 0;
inline constexpr float kMarks = 0.7f;
inline constexpr float kBalloons = 0.8f;
inline constexpr float kSqueeze = 2;
inline constexpr float kCorner = 5;
/// A jackpot that opens while the player must choose stays behind the choice.
inline constexpr float kJackpotOpening = 8;
inline constexpr float kChoice = 9;

constexpr float card(int index) {
    return 0.33f + 0.11f * static_cast<float>(index);
}

}  // namespace depth

}  // namespace darov::table
