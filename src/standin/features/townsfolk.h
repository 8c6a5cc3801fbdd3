#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace darov::standin {

/// The other players, who fill the rankings and whose nicknames are taken.
inline constexpr std::array<std::string_view, 12> kTownsfolk{
    "달빛고수", "한끗차이", "장땡도사", "매화향기", "새벽까치", "부산갈매기",
    "솔바람",   "광팔이",   "국화꽃술", "느긋한곰", "단풍사슴", "오늘은땡",
};

inline bool isTaken(std::string_view nickname) {
    return std::ranges::find(kTownsfolk, nickname) != kTownsfolk.end();
}

}  // namespace darov::standin
