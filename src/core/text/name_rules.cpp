/*
 * Tests names by decoded character against the permitted ranges, and by raw bytes against the
 * banned words.
 */
#include "core/text/name_rules.h"

#include <algorithm>

#include "platform/host/text.h"

namespace darov {
namespace {

bool isNameCharacter(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within(U'가', U'힣') || within(U'\u3131', U'\u318e') || within(U'A', U'Z') || within(U'a', U'z') ||
           within(U'0', U'9');
}

}  // namespace

// An empty name passes, having no character to refuse.
bool checkHangle(std::string_view name) {
    return std::ranges::all_of(decodeUtf8(name), isNameCharacter);
}

bool checkBanNickname(std::string_view name) {
    // A byte search is enough: in valid UTF-8 a word cannot match from the middle of a character.
    return std::ranges::any_of(bannedWords(), [name](std::string_view word) { return name.find(word) != name.npos; });
}

}  // namespace darov
