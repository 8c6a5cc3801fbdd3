#pragma once

#include <array>

#include "platform/scene/animator.h"
#include "platform/scene/sprite.h"

namespace darov::cardopen {

inline constexpr std::size_t kSlots = 8;
inline constexpr Vec2 kCardSize{134, 204};
inline constexpr Vec2 kMatCentre{-238, -25};

/// Two rows of four, in reading order.
inline Vec2 slotPosition(std::size_t slot) {
    return {-478 + 160 * static_cast<float>(slot % 4), slot < 4 ? 85 : -135};
}

/// The states of a card's two animators.
namespace clip {
inline constexpr const char* kGather = "Card";
inline constexpr const char* kLift = "Card_Up";
inline constexpr const char* kDeal = "Card_Go";
inline constexpr const char* kBackAway = "Card_Flip";
inline constexpr const char* kBackReturn = "Card_ReFlip";
inline constexpr const char* kSettle = "Card_Reset";
inline constexpr const char* kFrontShow = "Card_Front_Flip";
inline constexpr const char* kFrontHide = "Card_Front_Hide";

// Lengths at speed 1. Each half of a turn is one clip.
inline constexpr float kGatherSeconds = 1.4f;
inline constexpr float kLiftSeconds = 1.5f;
inline constexpr float kDealSeconds = 2;
inline constexpr float kTurnSeconds = 1.4f;
inline constexpr float kSettleSeconds = 0.5f;
}  // namespace clip

struct CardView {
    Ref<Node> body;
    Ref<Sprite> Card_Back;
    Ref<Sprite> Card_Front;
    /// Moves the whole card and turns its back.
    Ref<Animator> animator_back;
    /// Turns its front.
    Ref<Animator> animator;
};

/// By slot.
using CardViews = std::array<CardView, kSlots>;

CardViews addCards(const Ref<Node>& parent);

}  // namespace darov::cardopen
