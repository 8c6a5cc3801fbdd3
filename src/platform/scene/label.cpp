/*
 * Lays out a label's text and draws it glyph by glyph. Text becomes styled characters, then
 * glyphs, then lines measured in ems, and layout() picks the font size at which those lines fit
 * the label's size. The result stays in layout_ and is shared by bounds(), widthInEms(),
 * pixelPens() and draw(), so whichever asks first pays for it. setText() and setStyle() drop it,
 * while a changed size is noticed on the next read.
 */
#include "platform/scene/label.h"

#include <numeric>

#include "platform/draw/canvas.h"
#include "platform/host/host.h"
#include "platform/host/text.h"
#include "platform/scene/markup.h"

namespace darov {
namespace {

// Puts the middle of a Hangul syllable on the middle of its line.
constexpr float kBaselineDrop = 0.35f;
constexpr float kSmallestWrappedSize = 8;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// In ems.
    float width = 0;
};

std::vector<StyledCharacter> styledText(const std::string& text, bool markup) {
    if (markup) return parseMarkup(text);
    std::vector<StyledCharacter> styled;
    for (const char32_t character : decodeUtf8(text)) styled.push_back({character});
    return styled;
}

/// Breaks at line feeds and, past `widest` ems, at the last blank or else between any two letters.
std::vector<Line> breakLines(std::span<const Glyph> glyphs, float widest) {
    // With room for 3 ems and every glyph 1 em wide, "ab cd" overflows at c: the line closes as
    // "ab", the blank is dropped and the next line starts at c. Letters after the blank are
    // measured again because close() moves line.end back.
    std::vector<Line> lines;
    Line line;
    std::optional<Line> upToBlank;
    const auto close = [&](const Line& finished, std::size_t next) {
        lines.push_back(finished);
        line = {next, next};
        upToBlank.reset();
    };
    while (line.end < glyphs.size()) {
        const Glyph& glyph = glyphs[line.end];
        if (glyph.character == ' ') upToBlank = line;
        if (glyph.character == '\n') {
            // The line feed belongs to neither line, so two in a row leave an empty line between
            // them.
            close(line, line.end + 1);
        } else if (line.width + glyph.advance > widest && line.end > line.begin) {
            // Asking for a non-empty line gives each line at least one glyph. Without that, a
            // glyph wider than the room would close empty lines forever.
            close(upToBlank.value_or(line), upToBlank ? upToBlank->end + 1 : line.end);
        } else {
            line.width += glyph.advance;
            ++line.end;
        }
    }
    // The last line is added even when empty, so there is at least one line for extentInEms() to
    // take the maximum of.
    lines.push_back(line);
    return lines;
}

// The first line counts 1 em and each further one lineHeight: three lines at 1.35 are 3.7 ems
// high.
Vec2 extentInEms(const std::vector<Line>& lines, float lineHeight) {
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + lineHeight * static_cast<float>(lines.size() - 1)};
}

// Left, Center and Right become 0, 0.5 and 1, which relies on their order in Align. The result
// serves both as pivot.x and as the share of spare width left of a line.
float alignment(Align align) {
    return static_cast<float>(align) / 2;
}

// Letters in a picture stretched more one way than the other take the lesser stretch both ways: they shrink evenly
// about the label's position, keep to the room they were given, and are never squeezed.
Transform evenly(const Transform& toWindow) {
    const float across = length(toWindow.xAxis);
    const float up = length(toWindow.yAxis);
    // Axes of length 2 and 1.5 both become 1.5. A collapsed axis is passed through, as it would be
    // divided by below.
    if (across <= 0 || up <= 0 || std::abs(across - up) <= 1e-4f * std::max(across, up)) return toWindow;
    const float least = std::min(across, up);
    return {toWindow.xAxis * (least / across), toWindow.yAxis * (least / up), toWindow.origin};
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) {
    setStyle(style);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

std::string Label::plainText() const {
    return style_.markup ? stripMarkup(text_) : repairUtf8(text_);
}

// Overwrites color and pivot.x, so a tint or horizontal pivot has to be set after the style.
// pivot.y is kept.
void Label::setStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    pivot.x = alignment(style.align);
    layout_.reset();
}

const Label::Layout& Label::layout() const {
    // size is a public field that can change without a call, so the cached layout is checked
    // against the size it was made for.
    if (layout_ && layout_->room == size) return *layout_;

    const auto styled = styledText(text_, style_.markup);
    std::vector<Glyph> glyphs;
    for (const StyledCharacter& one : styled) {
        // One glyph per styled character: the loop that places letters uses the same index for
        // both. Bold replaces only the Body font.
        glyphs.push_back(
            host().fonts().glyph(one.bold && style_.font == Font::Body ? Font::Bold : style_.font, one.character));
    }

    const Vec2 room{size.x > 0 ? size.x : INFINITY, size.y > 0 ? size.y : INFINITY};
    float fontSize = style_.size;
    auto lines = breakLines(glyphs, style_.wrap ? room.x / fontSize : INFINITY);
    // A smaller size makes the room wider in ems, so lines are broken anew after each step: 24,
    // 22.56, 21.2 and so on. Unlimited height never enters the loop.
    while (style_.wrap && fontSize > kSmallestWrappedSize &&
           extentInEms(lines, style_.lineHeight).y * fontSize > room.y) {
        fontSize *= 0.94f;
        lines = breakLines(glyphs, room.x / fontSize);
    }
    const Vec2 ems = extentInEms(lines, style_.lineHeight);
    // Fits what wrapping did not: 10 ems of unwrapped text in a room of 120 get size 12. An
    // unlimited side yields infinity and drops out of the minimum; the 0.01 keeps empty text from
    // dividing by zero.
    fontSize = std::min({fontSize, room.x / std::max(ems.x, 0.01f), room.y / ems.y});

    layout_ = Layout{.extent = ems * fontSize, .fontSize = fontSize, .room = size};
    // y is up and pens count from the top left, so the first line's middle is at -0.5 em and its
    // baseline at -0.85.
    float baseline = -0.5f - kBaselineDrop;
    for (const Line& line : lines) {
        const Vec2 start{(ems.x - line.width) * alignment(style_.align), baseline};
        // Runs index layout_->letters, not glyphs: blanks and line feeds dropped at breaks make
        // the two drift apart.
        layout_->runs.push_back(
            {layout_->letters.size(), layout_->letters.size() + line.end - line.begin, start, line.width});
        float pen = start.x;
        for (std::size_t i = line.begin; i < line.end; pen += glyphs[i++].advance) {
            layout_->letters.push_back({glyphs[i], styled[i].color, Vec2{pen, baseline} * fontSize});
        }
        baseline -= style_.lineHeight;
    }
    return *layout_;
}

// Works in units of `pixel`: advances are rounded to whole steps, then multiplied back into the
// label's units. The result is kept for one value of `pixel`, and a new Layout starts without any.
const std::vector<Vec2>& Label::pixelPens(float pixel) const {
    const Layout& laid = layout();
    if (laid.pensPixel == pixel) return laid.pixelPens;
    const float perEm = laid.fontSize / pixel;
    std::vector<Vec2> pens;
    pens.reserve(laid.letters.size());
    for (const Run& run : laid.runs) {
        const auto letters = std::span(laid.letters).subspan(run.begin, run.end - run.begin);
        const float room = run.width * perEm + 0.5f;
        std::vector<float> step(letters.size());
        // Rounding up must not carry a line that was shrunk to its room out of it: then every step shrinks alike.
        float scale = perEm;
        // Ten letters of 0.55 em at 10 pixels per em round to 6 each, 60 against a room of 55.5.
        // The scale drops to 9.25, the steps become 5 and the total 50 fits.
        for (int tries = 0; tries < 8; ++tries) {
            std::ranges::transform(letters, step.begin(),
                                   [&](const Letter& letter) { return std::round(letter.glyph.advance * scale); });
            const float total = std::accumulate(step.begin(), step.end(), 0.f);
            if (total <= room) break;
            scale *= room / total;
        }
        const float total = std::accumulate(step.begin(), step.end(), 0.f);
        // What rounding gained or lost is shared out by alignment, so a centred line stays centred
        // and a right-aligned one keeps its right end.
        float pen = run.start.x * perEm + (run.width * perEm - total) * alignment(style_.align);
        for (std::size_t i = 0; i < letters.size(); pen += step[i++]) {
            pens.push_back({pen * pixel, letters[i].pen.y});
        }
    }
    layout_->pensPixel = pixel;
    layout_->pixelPens = std::move(pens);
    return layout_->pixelPens;
}

float widthInEms(std::string_view text, Font font) {
    float ems = 0;
    for (const char32_t character : decodeUtf8(text)) ems += host().fonts().glyph(font, character).advance;
    return ems;
}

// Dividing by the fitted size takes the shrinking out again.
float Label::widthInEms() const {
    const Layout& laid = layout();
    return laid.fontSize > 0 ? laid.extent.x / laid.fontSize : 0;
}

Rect Label::bounds() const {
    const Vec2 extent = layout().extent;
    return {-extent * pivot, extent * (1.f - pivot)};
}

void Label::draw(Canvas& canvas, const Transform& toWindow, Color inherited) const {
    const Layout& laid = layout();
    // The evening out comes first, so letters shrink about the label's position before the origin
    // moves to the top left of the text.
    const Transform fromTopLeft = evenly(toWindow) * Transform{.origin = bounds().at({0, 1})};
    const Lettering face = canvas.lettering(fromTopLeft, laid.fontSize, 0);
    const std::vector<Vec2>* snapped = face.snapped ? &pixelPens(face.zoom) : nullptr;
    const auto penOf = [&](std::size_t i) { return snapped ? (*snapped)[i] : laid.letters[i].pen; };
    const auto drawn = [&](std::size_t i) { return laid.letters[i].glyph.character > ' '; };
    if (style_.outline > 0) {
        // The rim shrinks with the letters: an outline of 2 at size 24 is 1 when the text was
        // fitted to 12.
        const Lettering rim =
            canvas.lettering(fromTopLeft, laid.fontSize, style_.outline * laid.fontSize / style_.size);
        const Paint paint{style_.outlineColor.withAlpha(style_.outlineColor.a * color.a) * inherited};
        // All rims go down before any letter face, so a rim cannot cover its neighbour's face.
        for (std::size_t i = 0; i < laid.letters.size(); ++i) {
            if (drawn(i)) canvas.drawGlyph(rim, laid.letters[i].glyph, penOf(i), paint);
        }
    }
    for (std::size_t i = 0; i < laid.letters.size(); ++i) {
        if (!drawn(i)) continue;
        const Letter& letter = laid.letters[i];
        // A markup colour replaces the label's colour but keeps its alpha, so fading the label
        // fades those letters too.
        const Color own = letter.color ? letter.color->withAlpha(letter.color->a * color.a) : color;
        canvas.drawGlyph(face, letter.glyph, penOf(i), {own * inherited, additive});
    }
}

}  // namespace darov
