#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace darov {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// The same replacement, without leaving UTF-8.
std::string repairUtf8(std::string_view text);

std::size_t characterCount(std::string_view text);
/// Cuts between characters, never inside one.
std::string firstCharacters(std::string_view text, std::size_t count);

/// Without leading and trailing ASCII white space.
std::string_view trimmed(std::string_view text);
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// A decimal integer with an optional sign and white space around it; nothing if it is anything else or out of range.
template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace darov
