/*
 * Turns amounts into Korean text by splitting the unsigned magnitude into groups of digits and
 * putting the sign back in front. The Hangul forms share groups() and differ in the starting unit,
 * in whether zero groups stay and in the closing 금.
 */
#include "core/text/money_text.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

#include "core/state/money.h"

namespace darov {
namespace {

constexpr int kGroup = 10'000;
// 해 is reached only by an absurd entry in the vault's field.
constexpr std::array<std::string_view, 6> kUnits{"금", "만", "억", "조", "경", "해"};

enum class ZeroGroups { Drop, Keep };

/// Four digits to a unit, the lowest group taking kUnits[unit]. Only the top group loses its leading zeros.
std::string groups(std::uint64_t number, std::size_t unit, ZeroGroups zeroGroups) {
    std::string lower;
    // Peels groups off the low end, each going in front of the earlier ones. 150,000 drops its
    // 0000 and leaves 15 for the top group.
    for (; number >= kGroup; number /= kGroup, ++unit) {
        if (number % kGroup == 0 && zeroGroups == ZeroGroups::Drop) continue;
        lower.insert(0, fmt::format(" {:04}{}", number % kGroup, kUnits[unit]));
    }
    // The largest magnitude has five groups, so a start at unit 1 just reaches the last entry of
    // kUnits.
    return fmt::format("{}{}{}", number, kUnits[unit], lower);
}

std::string sign(std::int64_t amount) {
    return amount < 0 ? "-" : "";
}

}  // namespace

std::string convertHangul(std::int64_t amount) {
    return sign(amount) + groups(magnitude(amount), 0, ZeroGroups::Drop);
}

std::string convertHangulWithUnit(std::int64_t amount) {
    const std::string text = convertHangul(amount);
    return text.ends_with("금") ? text : text + "금";
}

std::string convertHangul_Bank(std::int64_t tenThousands) {
    return sign(tenThousands) + groups(magnitude(tenThousands), 1, ZeroGroups::Keep) + "금";
}

std::string convertHangulSimple(std::int64_t amount) {
    // The remainder has the amount's sign, so this cuts toward zero: -123,456 becomes -120,000.
    const std::int64_t whole = amount - amount % kGroup;
    return whole == 0 && amount != 0 ? "금" : convertHangulWithUnit(whole);
}

std::string convertCount(std::int64_t count) {
    return withSeparators(count) + "개";
}

std::string withSeparators(std::int64_t number) {
    std::string digits = std::to_string(magnitude(number));
    // Works from the right, so a new comma never shifts the places still to come: 1234567 gets one
    // at 4, then at 1.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    return sign(number) + digits;
}

}  // namespace darov
