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

protected:
    void draw(Canvas& canvas, const Transform& toWindow, Color inherited) const override;

private:
    struct Letter {
        Glyph glyph;
        std::optional<Color> color;
        /// On the baseline, from the top left of the text.
        Vec2 pen{0};
    };
    struct Layout {
        std::vector<Letter> letters;
        Vec2 extent{0};
        float fontSize = 0;
        Vec2 room{0};
    };

    const Layout& layout() const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Layout> layout_;
};

}  // namespace darov
