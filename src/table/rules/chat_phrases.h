#pragma once

#include <string_view>

namespace darov::table {

struct Phrase {
    std::string_view text;
    /// Of the player's own balloon.
    float width;
};

/// Phrase 1 to 12 as a voice set words it. An unknown set speaks like the first.
Phrase chatPhrase(int number, std::string_view voice);

}  // namespace darov::table
