/*
 * Turns characters into measured glyphs, and glyphs into white bitmaps whose shape lies in the
 * alpha channel. A face is opened on first use, as two handles on one file: one stays at the
 * measuring size and gives advances, the other is resized to whatever is being drawn. glyph()
 * settles which face and character are really used, and rasterise() counts on that, having no
 * fallback of its own. Measurements are cached per face, bitmaps are not.
 */
#include "platform/draw/fonts.h"

#include <algorithm>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/draw/catalogue.h"
#include "platform/draw/sdl.h"

namespace darov {
namespace {

using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;

// Indexed by the value of Font, so the order must follow the enumerators.
constexpr std::array kFaceNames{"body", "bold", "heavy", "brush"};
constexpr char32_t kReplacementMark = U'□';
// Text is measured once, at a size where rounding to pixels does not show.
constexpr int kMeasuringSize = 512;

OwnedFont open(const std::string& file, int hinting) {
    OwnedFont font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) failWithSdlError("cannot open " + file);
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

// `left` and `top` place the image's corner from the pen and are moved along with the crop: ink in
// columns 5 to 9 with left = -2 gives a width of 7 and a left of 2.
GlyphBitmap cropped(const Image& image, int left, int top) {
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    const auto alpha = [&](int x, int y) {
        return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (alpha(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    if (maxX < 0) return {};

    // A clear pixel all round keeps the edges smooth when the letter is scaled or turned.
    GlyphBitmap bitmap{{maxX - minX + 3, maxY - minY + 3}, left + minX - 1, top - minY + 1};
    for (int y = minY - 1; y <= maxY + 1; ++y) {
        for (int x = minX - 1; x <= maxX + 1; ++x) {
            // The border can lie outside the image, so alpha is read only for pixels inside the
            // box.
            const bool inside = x >= minX && x <= maxX && y >= minY && y <= maxY;
            bitmap.image.pixels.insert(bitmap.image.pixels.end(),
                                       {255, 255, 255, inside ? alpha(x, y) : std::uint8_t{0}});
        }
    }
    return bitmap;
}

}  // namespace

struct Fonts::Face {
    OwnedFont measuring;
    OwnedFont drawing;
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Fonts::Fonts(const Catalogue& catalogue) : catalogue_(catalogue) {
    if (TTF_Init() != 0) failWithSdlError("cannot start the font library");
}

Fonts::~Fonts() {
    // The fonts have to be closed while the library still runs; left to the member's own
    // destruction, they would outlive TTF_Quit().
    faces_ = {};
    TTF_Quit();
}

Fonts::Face& Fonts::face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces_[index]) {
        const std::string& file = catalogue_.fontFile(kFaceNames[index]);
        faces_[index] = std::make_unique<Face>(open(file, TTF_HINTING_NONE), open(file, TTF_HINTING_LIGHT));
    }
    return *faces_[index];
}

Glyph Fonts::glyph(Font font, char32_t character) {
    if (character == '\t') character = ' ';
    if (character < ' ') return {character, font};
    Face& own = face(font);
    if (const auto known = own.glyphs.find(character); known != own.glyphs.end()) return known->second;

    if (!TTF_GlyphIsProvided32(own.measuring.get(), character)) {
        // The returned glyph names the body font, so that rasterise() later opens the face that
        // has the character.
        if (font != Font::Body) return glyph(Font::Body, character);
        if (character != kReplacementMark) return glyph(font, kReplacementMark);
    }
    int advance = 0;
    TTF_GlyphMetrics32(own.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return own.glyphs[character] = {character, font, static_cast<float>(advance) / kMeasuringSize};
}

GlyphBitmap Fonts::rasterise(const Glyph& glyph, int pixelSize, int outline) {
    Face& own = face(glyph.font);
    TTF_Font* font = own.drawing.get();
    // Stores the new size and compares the old one, so the font is resized only on a change.
    if (std::exchange(own.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, glyph.character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int left = std::min(minX, 0) - outline;
    const int top = std::max(maxY, TTF_FontAscent(font)) + outline;

    if (outline > 0) TTF_SetFontOutline(font, outline);
    const OwnedSurface surface(TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}));
    // The outline is a setting of the shared handle; left on, it would affect the next letter.
    if (outline > 0) TTF_SetFontOutline(font, 0);
    return cropped(toImage(surface.get()), left, top);
}

}  // namespace darov
