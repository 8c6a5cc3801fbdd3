#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace darov {

struct PageBlock {
    enum class Kind { Paragraph, Heading, ListItem };

    Kind kind = Kind::Paragraph;
    std::string text;

    bool operator==(const PageBlock&) const = default;
};

/// What a reader sees of an HTML page: no tags, scripts, styles or title, entities decoded, white space collapsed.
std::vector<PageBlock> pageText(std::string_view html);

}  // namespace darov
