#pragma once

#include <cstdint>
#include <string>

// Amounts as the menus show them. A negative one gets a minus sign in front.
namespace darov {

/// "1억 2345만 6789금". Groups of four zeros are left out with their unit, so 150,000 is "15만".
std::string convertHangul(std::int64_t amount);

/// The same, but always ending in "금": "15만금".
std::string convertHangulWithUnit(std::int64_t amount);

/// What is typed into the vault, which counts in 만. Every group is kept: 10000 is "1억 0000만금".
std::string convertHangul_Bank(std::int64_t tenThousands);

/// In whole 만: 123,456,789 is "1억 2345만금". Less than that is "금" alone, except "0금".
std::string convertHangulSimple(std::int64_t amount);

/// "1,234개"
std::string convertCount(std::int64_t count);

/// "1,234"
std::string withSeparators(std::int64_t number);

}  // namespace darov
