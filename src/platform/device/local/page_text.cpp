/*
 * Turns HTML into plain text blocks in one forward pass. At each position PageReader tries a tag,
 * then an entity, and otherwise takes the byte as text. Text gathers in one open block until a
 * heading or block tag closes it and sets the kind of the next. Names are matched in a lowercased
 * copy while plain text comes from the original, so the two must keep the same length and share
 * one position.
 */
#include "platform/device/local/page_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/host/text.h"

namespace darov {
namespace {

using Kind = PageBlock::Kind;
using namespace std::string_view_literals;

constexpr std::array kHeadings{"h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv};
constexpr std::array kBlocks{"p"sv,  "div"sv, "li"sv,  "ul"sv,      "ol"sv,      "tr"sv,     "table"sv, "hr"sv,
                             "dt"sv, "dd"sv,  "pre"sv, "section"sv, "article"sv, "header"sv, "footer"sv};
constexpr std::array kUnseen{"script"sv, "style"sv, "title"sv};
constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", U'&'},   {"lt", U'<'},   {"gt", U'>'},     {"quot", U'"'},
    {"apos", U'\''}, {"nbsp", U' '}, {"middot", U'·'}, {"copy", U'©'},
};
// Counts the ampersand and the semicolon: &#x10ffff; is exactly ten bytes long. Anything longer
// stays in the text as written.
constexpr std::size_t kLongestEntity = 10;

bool among(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// 0 for an unknown one.
char32_t entity(std::string_view name) {
    for (const auto& [known, character] : kEntities)
        if (name == known) return character;
    if (!name.starts_with('#')) return 0;

    const bool hex = name.starts_with("#x");
    name.remove_prefix(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    // Control characters, surrogates and values past the last code point count as unknown, so
    // &#10; stays as literal text.
    const bool printable = code >= ' ' && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return error == std::errc{} && end == name.data() + name.size() && printable ? code : 0;
}

class PageReader {
public:
    explicit PageReader(std::string_view html) : html_(html), lower_(html) {
        // Changes ASCII letters only, byte for byte, so positions agree with html_ and UTF-8
        // sequences stay whole.
        for (char& letter : lower_)
            if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }

    std::vector<PageBlock> read() && {
        while (at_ < html_.size())
            if (!readTag() && !readEntity()) append(html_[at_++]);
        endBlock(Kind::Paragraph);
        return std::move(blocks_);
    }

private:
    std::string_view rest() const { return std::string_view(lower_).substr(at_); }

    void skipPast(std::string_view end) {
        const auto found = lower_.find(end, at_);
        at_ = found == std::string::npos ? html_.size() : found + end.size();
    }

    bool readTag() {
        if (!rest().starts_with('<')) return false;
        if (rest().starts_with("<!--")) {
            skipPast("-->");
            return true;
        }
        const bool closing = rest().starts_with("</");
        std::string_view name = rest().substr(closing ? 2 : 1);
        // A < before anything else is text, so "a < b" keeps its sign.
        if (name.empty() || !(name[0] == '!' || (name[0] >= 'a' && name[0] <= 'z'))) return false;
        name = name.substr(0, name.find_first_of(" \t\r\n/>"));
        skipPast(">");

        // The content is jumped over unparsed, so a < inside a script opens no tag.
        if (among(kUnseen, name) && !closing) {
            skipPast("</" + std::string(name));
            skipPast(">");
        } else if (among(kHeadings, name)) {
            endBlock(closing ? Kind::Paragraph : Kind::Heading);
        } else if (among(kBlocks, name)) {
            endBlock(name == "li" && !closing ? Kind::ListItem : Kind::Paragraph);
        } else if (name == "br") {
            // append drops white space after a line break; this drops the space before it.
            if (block_.text.ends_with(' ')) block_.text.pop_back();
            block_.text += '\n';
        } else if (name == "td" || name == "th") {
            append(' ');
        }
        return true;
    }

    bool readEntity() {
        if (!rest().starts_with('&')) return false;
        const auto end = rest().substr(0, kLongestEntity).find(';');
        const char32_t character = end == std::string_view::npos ? 0 : entity(rest().substr(1, end - 1));
        if (character == 0) return false;
        // Goes round append, so &nbsp;&nbsp; gives two spaces where two plain ones become one.
        block_.text += encodeUtf8({&character, 1});
        at_ += end + 1;
        return true;
    }

    void append(char byte) {
        std::string& text = block_.text;
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast and
        // pass for white space.
        if (static_cast<unsigned char>(byte) > ' ') return text.push_back(byte);
        if (!text.empty() && text.back() != ' ' && text.back() != '\n') text.push_back(' ');
    }

    void endBlock(Kind next) {
        if (const auto text = trimmed(block_.text); !text.empty()) blocks_.push_back({block_.kind, std::string(text)});
        block_ = {.kind = next};
    }

    std::string_view html_;
    std::string lower_;
    std::size_t at_ = 0;
    PageBlock block_;
    std::vector<PageBlock> blocks_;
};

}  // namespace

std::vector<PageBlock> pageText(std::string_view html) {
    return PageReader(html).read();
}

}  // namespace darov
