#pragma once

#include <array>

namespace darov {

/// Choices and results as the server numbers them.
inline constexpr int kNoGwang = 0;
inline constexpr int k3Gwang = 1;
inline constexpr int k8Gwang = 2;

/// In star chips.
inline constexpr std::array kGwangStakes{5, 50, 250, 500, 1000};
inline constexpr int kGwangRoundsPerDay = 8;

constexpr bool isGwang(int value) {
    return value == k3Gwang || value == k8Gwang;
}

constexpr const char* gwangName(int choice) {
    return choice == k3Gwang ? "3광" : "8광";
}

/// A card's back for anything but the two.
constexpr const char* gwangPicture(int value) {
    if (!isGwang(value)) return "select_img_back";
    return value == k3Gwang ? "select_btn_3guang" : "select_btn_8guang";
}

struct GwangBet {
    explicit operator bool() const { return isGwang(choice); }

    int choice = kNoGwang;
    int stake = 0;
};

}  // namespace darov
