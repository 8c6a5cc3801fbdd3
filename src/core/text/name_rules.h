#pragma once

#include <span>
#include <string_view>

// What nicknames and room names may hold.
namespace darov {

/// In characters: what the input fields admit.
inline constexpr std::size_t kLongestNickname = 12;

/// True when every character is a Hangul syllable, a single jamo, or an ASCII letter or digit. A blank is none of them.
bool checkHangle(std::string_view name);

/// True when a banned word occurs anywhere in the name, in exactly its letter case.
bool checkBanNickname(std::string_view name);

std::span<const std::string_view> bannedWords();

}  // namespace darov
