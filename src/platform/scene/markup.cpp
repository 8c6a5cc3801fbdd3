/*
 * Turns tagged text into characters that each carry their colour and weight. parseMarkup() offers
 * each short bracket to a Pen, which either changes its state and swallows the tag or refuses it,
 * and then the bracket stays text. stripMarkup() runs the same parser, so both agree on what is a
 * tag.
 */
#include "platform/scene/markup.h"

#include "platform/host/text.h"

namespace darov {
namespace {

// Both brackets included, as in "[ffc028ff]". It also bounds the search for a closing bracket.
constexpr std::size_t kLongestTag = 10;

std::optional<Color> parseColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    // Parsing must reach the last digit, so "ffc02g" is no colour.
    if (std::from_chars(digits.data(), last, value, 16).ptr != last) return std::nullopt;
    return digits.size() == 6 ? rgb(value) : rgb(value >> 8, static_cast<float>(value & 0xff) / 255);
}

struct Pen {
    std::vector<Color> colors;
    bool bold = false;

    bool apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "-") {
            // Colours nest: closing the inner one brings back the outer. A surplus "[-]" is
            // swallowed without effect.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = parseColor(tag)) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<StyledCharacter> styled;
    Pen pen;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '[') {
            const auto ahead = std::u32string_view(characters).substr(i, kLongestTag);
            const auto close = ahead.find(']');
            if (close != ahead.npos && pen.apply(encodeUtf8(ahead.substr(1, close - 1)))) {
                // Lands on the closing bracket; the loop's own step passes it.
                i += close;
                continue;
            }
        }
        styled.push_back(
            {characters[i], pen.colors.empty() ? std::nullopt : std::optional(pen.colors.back()), pen.bold});
    }
    return styled;
}

std::string stripMarkup(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& styled : parseMarkup(text)) plain += styled.character;
    return encodeUtf8(plain);
}

}  // namespace darov
