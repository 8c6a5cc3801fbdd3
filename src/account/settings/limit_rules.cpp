/*
 * Converts between the limits as stored numbers and the text that players type or read, and turns
 * down input that does not fit.
 */
#include "account/settings/limit_rules.h"

#include "account/amount_input.h"
#include "core/text/money_text.h"

namespace darov::settings {

std::string wonText(std::int64_t won) {
    return withSeparators(won) + "원";
}

std::optional<int> purchaseLimitIn(std::string_view typed) {
    const auto won = numberIn(typed);
    if (!won) return std::nullopt;
    // Capped while still 64-bit, so the cast cannot overflow: 9,000,000 becomes 500,000.
    return static_cast<int>(std::min<std::int64_t>(*won, kHighestPurchaseLimit));
}

int choiceOf(const LossChoices& choices, std::int64_t value) {
    const auto found = std::ranges::find(choices, value);
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

std::string lossAmountText(std::int64_t amount) {
    return amount == 0 ? "무제한" : convertHangul(amount);
}

std::string lossHoursText(std::int64_t hours) {
    return hours == 0 ? "없음" : std::to_string(hours) + "시간";
}

std::optional<int> exclusionDays(std::string_view sentence) {
    constexpr std::size_t kMostDigits = 3;
    constexpr int kMostDays = 365;
    // Also the length of the leading number: 2 for a sentence starting with "30". Text of digits
    // alone, or none, gives npos, which the first test rejects before substr() could throw.
    const std::size_t digits = sentence.find_first_not_of("0123456789");
    if (digits > kMostDigits || sentence.substr(digits) != kExclusionPledge) return std::nullopt;
    const auto days = static_cast<int>(numberIn(sentence).value_or(0));
    // The pledge without a number reads as 0 and is refused here, as is 366.
    return days >= 1 && days <= kMostDays ? std::optional(days) : std::nullopt;
}

}  // namespace darov::settings
