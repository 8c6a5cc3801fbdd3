#pragma once

#include <optional>

#include "platform/draw/fonts.h"
#include "platform/scene/node.h"
#include "platform/scene/palette.h"

namespace darov {

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 24;
    Color color = palette::kCream;
    Font font = Font::Body;
    /// Also decides which edge of the label its position names.
    Align align = Align::Center;
    /// Breaks lines at the label's width instead of shrinking them.
    bool wrap = false;
    /// Width of a rim around the letters.
    float outline = 0;
    Color outlineColor = palette::kLacquer;
    float lineHeight = 1.35f;
    /// Off for what a player wrote.
    bool markup = true;
};

/// Of a line of plain text.
float widthInEms(std::string_view text, Font font);

/// Text. Given a size it shrinks until it fits; a side of 0 is unlimited. With pivot.y 1 it hangs from its position.
class Label : public Node {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    void setText(std::string text);
    const std::string& text() const { return text_; }
    std::string plainText() const;

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// Of the text itself, not of the room it was given.
    Rect bounds() const override;
    /// The size the letters are drawn at, after shrinking.
    float fittedSize() const { return layout().fontSize; }
    /// Of its widest line.
    float widthInEms() const;

protected:
    void draw(Canvas& canvas, const Transform& toWindow, Color inherited) const override;

private:
    struct Letter {
        Glyph glyph;
        std::optional<Color> color;
        /// On the baseline, from the top left of the text.
        Vec2 pen{0};
    };
    /// Its letters, blanks included, and where it starts, in ems.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        Vec2 start{0};
        float width = 0;
    };
    struct Layout {
        std::vector<Letter> letters;
        std::vector<Run> runs;
        Vec2 extent{0};
        float fontSize = 0;
        Vec2 room{0};
        /// The last pixelPens(), kept because labels are drawn every frame and the window's scale seldom changes.
        float pensPixel = 0;
        std::vector<Vec2> pixelPens;
    };

    const Layout& layout() const;
    /// Pens on whole window pixels, a whole number apart for letters of one width, so the gaps between them are even.
    const std::vector<Vec2>& pixelPens(float pixel) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Layout> layout_;
};

}  // namespace darov
