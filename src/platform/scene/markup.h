#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/geometry.h"

namespace darov {

struct StyledCharacter {
    char32_t character = 0;
    /// Nothing for the label's own colour.
    std::optional<Color> color;
    bool bold = false;
};

/// Reads "[ffc028]" and "[ffc028ff]" (a colour until the matching "[-]"), "[b]" and "[/b]". Any other bracket is text.
std::vector<StyledCharacter> parseMarkup(std::string_view text);

std::string stripMarkup(std::string_view text);

}  // namespace darov
