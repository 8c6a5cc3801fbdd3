#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

// The card backs and avatars that can be owned, as the shop and the own room show them.
namespace darov {

struct CatalogueItem {
    int number;
    /// Avatars have none.
    std::string_view name;
    /// Of the light around its picture.
    Color glow;
};

inline constexpr float kCardBackGlow = 120.f / 255;
inline constexpr float kAvatarGlow = 150.f / 255;

inline constexpr std::array<CatalogueItem, 13> kCardBacks{{
    {8, "갈색화투", rgb(0xa18065, kCardBackGlow)},
    {9, "감색화투", rgb(0x967256, kCardBackGlow)},
    {10, "청색화투", rgb(0x6592a1, kCardBackGlow)},
    {11, "먹색화투", rgb(0x936b2e, kCardBackGlow)},
    {12, "나무화투", rgb(0x9f6637, kCardBackGlow)},
    {13, "황금화투", rgb(0xdba816, kCardBackGlow)},
    {14, "보석화투", rgb(0xd5a3ee, kCardBackGlow)},
    {15, "매화화투", rgb(0xd9512a, kCardBackGlow)},
    {16, "싸리화투", rgb(0xb4833c, kCardBackGlow)},
    {17, "태극화투", rgb(0xa66c41, kCardBackGlow)},
    {18, "루비화투", rgb(0xb34b41, kCardBackGlow)},
    {19, "수정화투", rgb(0xa8bbe2, kCardBackGlow)},
    {20, "다이아화투", rgb(0x9dabc5, kCardBackGlow)},
}};

inline constexpr std::array<CatalogueItem, 5> kBoughtAvatars{{
    {18, "", rgb(0xb8a28e, kAvatarGlow)},
    {19, "", rgb(0xb7a18d, kAvatarGlow)},
    {20, "", rgb(0xa4abbd, kAvatarGlow)},
    {21, "", rgb(0xa4abbd, kAvatarGlow)},
    {22, "", rgb(0xbc9736, kAvatarGlow)},
}};

/// Null for a number that is not in the catalogue.
const CatalogueItem* findCardBack(int number);
const CatalogueItem* findAvatar(int number);

/// These three are empty for a number that is not in the catalogue.
std::string_view getCardBackName(int number);
std::string cardBackPicture(int number);
std::string avatarPicture(int number);

}  // namespace darov
