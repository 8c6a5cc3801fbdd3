#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The limits that players set for themselves. The server stores and enforces them.
namespace darov::settings {

/// In won a month.
inline constexpr int kHighestPurchaseLimit = 500'000;

/// "500,000원"
std::string wonText(std::int64_t won);
/// The digits of a typed text, held to the highest limit; nothing when it has none.
std::optional<int> purchaseLimitIn(std::string_view typed);

/// The choices of a daily-loss limit. The last of each, 0, is no limit.
inline constexpr int kLossChoiceCount = 5;
using LossChoices = std::array<std::int64_t, kLossChoiceCount>;
inline constexpr LossChoices kLossAmounts{300'000'000'000, 700'000'000'000, 1'000'000'000'000, 1'500'000'000'000, 0};
inline constexpr LossChoices kLossHours{6, 12, 18, 24, 0};

/// The first choice for a value that is not among them.
int choiceOf(const LossChoices& choices, std::int64_t value);
std::string lossAmountText(std::int64_t amount);
std::string lossHoursText(std::int64_t hours);

/// What follows the number of days in the sentence that excludes a player.
inline constexpr std::string_view kExclusionPledge = "일 이용 제한에 동의합니다.";

/// The days, 1 to 365, of a correctly typed sentence.
std::optional<int> exclusionDays(std::string_view sentence);

}  // namespace darov::settings
