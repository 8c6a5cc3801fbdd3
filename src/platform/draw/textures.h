#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/draw/fonts.h"
#include "platform/scene/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace darov {

struct Picture;

/// Where something lies on the graphics card. Null when it could not be loaded.
struct Region {
    SDL_Texture* texture = nullptr;
    /// Texture coordinates of its bottom left and top right.
    Rect uv;
    /// No pixel of the texture lets anything through.
    bool opaque = false;
};

struct GlyphRegion {
    Region region;
    /// In pixels from the pen, y up.
    Rect box;
};

/// Loads what is drawn, when it is first drawn. Small pictures and letters share atlas pages, so that most of a frame
/// is one batch.
class Textures {
public:
    Textures(SDL_Renderer* renderer, Fonts& fonts, std::size_t pictureCount);
    ~Textures();

    /// `density` is window pixels to the picture's design pixel; it chooses the baked size. One that is not loaded
    /// yet is null until loadWanted().
    const Region& picture(const Picture& picture, float density);
    /// Decodes the pictures that were asked for side by side. Returns whether there were any.
    bool loadWanted();
    const Region& image(const SharedImage& image);
    const GlyphRegion& glyph(const Glyph& glyph, int pixelSize, int outline);
    const Region& white();

    /// These two only between frames. trim() drops the images that nobody holds, and everything after a flood.
    void trim();
    void clear();

private:
    struct Texture;
    struct Page;
    struct Downloaded;
    struct Wanted;

    Texture makeTexture(int width, int height);
    Region uploadAlone(const Image& image, Texture& texture);
    Region upload(const Image& image);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::size_t bytes_ = 0;
    std::vector<Page> pages_;
    std::vector<Texture> large_;
    std::vector<Downloaded> downloaded_;
    std::vector<Wanted> wanted_;
    /// Per picture: at half, single and double density.
    std::vector<std::array<std::optional<Region>, 3>> pictures_;
    std::unordered_map<std::uint64_t, GlyphRegion> glyphs_;
    std::optional<Region> white_;
};

}  // namespace darov
