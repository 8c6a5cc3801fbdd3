#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/draw/textures.h"

namespace darov {

struct Paint {
    Color color;
    bool additive = false;
};

/// How one label's letters are rasterised and put in the window.
struct Lettering {
    Transform toWindow;
    int pixelSize = 0;
    int outline = 0;
    /// Label pixels to one pixel of a letter's bitmap.
    float zoom = 1;
    /// Bitmap pixels fall exactly on window pixels.
    bool snapped = false;
};

/// The draw list of one frame: quads in window pixels, in as few batches as their order allows.
class Canvas {
public:
    enum class Blend { Opaque, Alpha, Additive };

    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        SDL_Texture* texture;
        Blend blend;
        Rect clip;
        std::size_t firstVertex;
        std::size_t quads = 0;
    };

    explicit Canvas(Textures& textures) : textures_(textures) {}

    /// `screenZoom` is window pixels to the design pixel.
    void begin(const Rect& window, float screenZoom);
    const Rect& window() const { return window_; }
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    void drawPicture(const Picture& picture, const Transform& toWindow, const Rect& where, const Paint& paint,
                     const Rect& part = kWhole);
    void drawImage(const SharedImage& image, const Transform& toWindow, const Rect& where, const Paint& paint,
                   const Rect& part = kWhole);
    void fill(const Transform& toWindow, const Rect& where, const Paint& paint);

    Lettering lettering(const Transform& toWindow, float fontSize, float outline) const;
    void drawGlyph(const Lettering& lettering, const Glyph& glyph, Vec2 pen, const Paint& paint);

    /// Four vertices to the quad, counter-clockwise from its bottom left.
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    bool culled(const Transform& toWindow, const Rect& where, const Paint& paint) const;
    void drawSliced(const Picture& picture, const Transform& toWindow, const Rect& where, const Paint& paint);
    void addQuad(const Region& region, const Rect& part, const Transform& toWindow, const Rect& where,
                 const Paint& paint);

    Textures& textures_;
    Rect window_;
    Rect clip_;
    float screenZoom_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace darov
