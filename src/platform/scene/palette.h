#pragma once

#include "platform/scene/geometry.h"

/// The colours of the shared look; the pictures use the same ones.
namespace darov::palette {

inline constexpr Color kWhite{};
inline constexpr Color kBlack = rgb(0x000000);

// On lacquer and on the mat.
inline constexpr Color kGold = rgb(0xffc028);
inline constexpr Color kCream = rgb(0xfaf4e8);
inline constexpr Color kMuted = rgb(0xc4ad8c);
inline constexpr Color kLacquer = rgb(0x24120b);

// On paper.
inline constexpr Color kInk = rgb(0x1e1c18);
inline constexpr Color kFadedInk = rgb(0x7d6c52);
inline constexpr Color kRedInk = rgb(0xd80000);
inline constexpr Color kBlueInk = rgb(0x003dc9);

}  // namespace darov::palette
