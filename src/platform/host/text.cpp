/*
 * Converts between UTF-8 and code points, and trims, splits and replaces in text. Decoding goes
 * through takeCharacter(), which shortens the text on every call, so the loops around it end on
 * broken input too. Counting and cutting decode the whole text first and so work in code points: a
 * letter followed by a combining accent counts as two.
 */
#include "platform/host/text.h"

#include <array>

#include <utf8proc.h>

namespace darov {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character, or else the first byte, off the text.
char32_t takeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &character);
    // A negative length means an invalid sequence. Dropping a single byte lets decoding go on at
    // the next one: 61 FF 62 gives a, U+FFFD, b. The text must not be empty.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

// Every reply passes through here, and nearly all are sound.
std::string repairUtf8(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        if (static_cast<unsigned char>(rest.front()) < 0x80) {
            rest.remove_prefix(1);
        } else if (takeCharacter(rest) == kReplacement) {
            // A genuine U+FFFD in the text also leads here and comes out unchanged.
            return encodeUtf8(decodeUtf8(text));
        }
    }
    return std::string(text);
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> encoded{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), encoded.data());
        // A value above U+10FFFF has length 0 and adds nothing.
        bytes.append(encoded.begin(), encoded.begin() + length);
    }
    return bytes;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece. The pieces point into the caller's text.
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`: "a" to "aa" turns
    // "aba" into "aabaa".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace darov
