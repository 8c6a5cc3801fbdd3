#pragma once

#include <array>
#include <memory>

#include "platform/draw/image.h"

namespace darov {

class Catalogue;

/// Heavy and Brush lack rare syllables: what a player wrote is set in Body or Bold.
enum class Font : std::uint8_t { Body, Bold, Heavy, Brush };

struct Glyph {
    char32_t character = 0;
    Font font = Font::Body;
    /// In ems.
    float advance = 0;
};

struct GlyphBitmap {
    /// White; empty for a blank.
    Image image;
    /// Of its top left corner from the pen, y up.
    int left = 0;
    int top = 0;
};

class Fonts {
public:
    explicit Fonts(const Catalogue& catalogue);
    ~Fonts();

    /// Falls back to the body font, and then to a replacement mark.
    Glyph glyph(Font font, char32_t character);
    /// With an `outline` width it draws the rim instead of the letter.
    GlyphBitmap rasterise(const Glyph& glyph, int pixelSize, int outline);

private:
    struct Face;
    Face& face(Font font);

    const Catalogue& catalogue_;
    std::array<std::unique_ptr<Face>, 4> faces_;
};

}  // namespace darov
