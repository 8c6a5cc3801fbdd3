#pragma once

#include <optional>
#include <string>

// The six grades of jewel. Any other number has empty texts, no pictures and no costs.
namespace darov {

inline constexpr int kBestJewel = 6;

/// The values are those of the request.
enum class EnchantMethod { Normal = 1, Special, Defence };
inline constexpr EnchantMethod kEnchantMethods[]{EnchantMethod::Normal, EnchantMethod::Special, EnchantMethod::Defence};

constexpr bool isJewel(int grade) {
    return grade >= 1 && grade <= kBestJewel;
}

std::string getJewelName(int grade);
/// With the object particle.
std::string getJewelNameLong(int grade);
/// What an exchange pays, as text; the server does the paying.
std::string getJewelReward(int grade, bool event);
/// In star chips. The best grade has none.
std::optional<int> enchantCost(int grade, EnchantMethod method);

std::string jewelPicture(int grade);
std::string brokenJewelPicture(int grade);

}  // namespace darov
