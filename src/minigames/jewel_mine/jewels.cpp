/*
 * Answers every question about a grade from one table. A number outside 1 to 6 is met with an
 * empty Jewel, so callers need no check of their own.
 */
#include "minigames/jewel_mine/jewels.h"

#include <array>

namespace darov {
namespace {

struct Jewel {
    const char* name = "";
    const char* particle = "";
    const char* value = "";
    const char* eventValue = "";
    /// By method.
    std::array<std::optional<int>, 3> costs{};
};

// Row 0 is grade 1. The last row leaves out its costs, so all three are nullopt.
constexpr std::array<Jewel, kBestJewel> kJewels{{
    {"에메랄드", "를", "50만금", "100만금", {10, 15, 20}},
    {"루비", "를", "100만금", "200만금", {50, 75, 100}},
    {"자수정", "을", "500만금", "1000만금", {250, 375, 500}},
    {"사파이어", "를", "5000만금", "1억금", {500, 750, 2000}},
    {"토파즈", "를", "10억금", "20억금", {1000, 2500, 5000}},
    {"다이아몬드", "를", "100억금", "200억금"},
}};

// Returned by value, because the empty Jewel is a temporary.
Jewel jewelOf(int grade) {
    return isJewel(grade) ? kJewels[static_cast<std::size_t>(grade - 1)] : Jewel{};
}

}  // namespace

std::string getJewelName(int grade) {
    return jewelOf(grade).name;
}

std::string getJewelNameLong(int grade) {
    return getJewelName(grade) + jewelOf(grade).particle;
}

std::string getJewelReward(int grade, bool event) {
    return event ? jewelOf(grade).eventValue : jewelOf(grade).value;
}

std::optional<int> enchantCost(int grade, EnchantMethod method) {
    // A ruby, grade 2, with Special takes index 2 - 1 = 1 and costs 75.
    return jewelOf(grade).costs[static_cast<std::size_t>(method) - 1];
}

std::string jewelPicture(int grade) {
    return isJewel(grade) ? "jewel_img_j" + std::to_string(grade) : "";
}

std::string brokenJewelPicture(int grade) {
    return isJewel(grade) ? "jewel_img_broken_j" + std::to_string(grade) : "";
}

}  // namespace darov
