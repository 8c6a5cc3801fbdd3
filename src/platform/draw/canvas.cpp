/*
 * Collects one frame's pictures, images, fills and letters as textured quads in window pixels.
 * Each drawing call drops what cannot be seen, asks Textures for a region and passes it to
 * addQuad, which extends the last batch or starts another. Drawing order is kept, so only
 * neighbours with the same texture, blend and clip share a batch. A label first gets a Lettering,
 * which fixes the bitmap size, and hands it to drawGlyph with each letter.
 */
#include "platform/draw/canvas.h"

#include "platform/draw/catalogue.h"

namespace darov {
namespace {

constexpr float kLargestLetter = 400;

std::uint8_t toByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every quad.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

float largestZoom(const Transform& map) {
    return std::max(length(map.xAxis), length(map.yAxis));
}

// `part` is in fractions of `whole`, from 0 to 1 on both axes.
Rect partOf(const Rect& whole, const Rect& part) {
    return {whole.at(part.min), whole.at(part.max)};
}

// A label that is being scaled keeps to a few sizes, so that its letters are not rasterised anew in every frame.
float zoomStep(float nodeZoom) {
    if (nodeZoom <= 0.6f) return 0.5f;
    // A zoom of 1.1 gives 1, 1.3 gives 2, and anything above 3 gives 4.
    return nodeZoom <= 1.25f ? 1 : std::min(std::ceil(nodeZoom), 4.f);
}

}  // namespace

void Canvas::begin(const Rect& window, float screenZoom) {
    window_ = clip_ = window;
    screenZoom_ = screenZoom;
    vertices_.clear();
    batches_.clear();
}

// Tests against the clip of the moment, so setClip has to come before the drawing it is meant for.
bool Canvas::culled(const Transform& toWindow, const Rect& where, const Paint& paint) const {
    return paint.color.a <= 0 || toWindow.apply(where).intersection(clip_).empty();
}

void Canvas::drawPicture(const Picture& picture, const Transform& toWindow, const Rect& where, const Paint& paint,
                         const Rect& part) {
    if (culled(toWindow, where, paint)) return;
    if (picture.sliced()) return drawSliced(picture, toWindow, where, paint);
    const Vec2 stretch = where.size() / Vec2{picture.width, picture.height};
    // Window pixels to one design pixel of the picture, on the denser axis: 100 wide drawn 200
    // wide under a zoom of 1.5 gives 3.
    const float density = largestZoom({toWindow.xAxis * stretch.x, toWindow.yAxis * stretch.y});
    addQuad(textures_.picture(picture, density), part, toWindow, partOf(where, part), paint);
}

void Canvas::drawSliced(const Picture& picture, const Transform& toWindow, const Rect& where, const Paint& paint) {
    const Vec2 natural{picture.width, picture.height};
    // The slice runs left, top, right, bottom and y grows upwards, so the low corner is left and
    // bottom.
    const Vec2 low{picture.slice[0], picture.slice[3]};
    const Vec2 high{picture.slice[2], picture.slice[1]};
    const Vec2 rims = low + high;

    // A picture that stretches one way only scales its ends with the other side; rims shrink where they do not fit.
    float zoom = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // With 20 at the left and right only, a 100 by 40 picture drawn 300 by 80 gets zoom 2 and
        // ends 40 wide.
        if (rims[axis] == 0) zoom = where.size()[axis] / natural[axis];
    }
    for (int axis = 0; axis < 2; ++axis) {
        // Rims of 40 in a space of 30 shrink to 0.75, and the middle cell, now empty, is skipped
        // below.
        if (rims[axis] > 0) zoom = std::min(zoom, where.size()[axis] / rims[axis]);
    }

    const Region& region = textures_.picture(picture, largestZoom(toWindow) * std::max(zoom, 1.f));
    const std::array<Vec2, 4> cuts{where.min, where.min + low * zoom, where.max - high * zoom, where.max};
    const std::array<Vec2, 4> parts{Vec2{0}, low / natural, 1.f - high / natural, Vec2{1}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (!cell.empty())
                addQuad(region, {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, toWindow, cell, paint);
        }
    }
}

void Canvas::drawImage(const SharedImage& image, const Transform& toWindow, const Rect& where, const Paint& paint,
                       const Rect& part) {
    if (!culled(toWindow, where, paint)) addQuad(textures_.image(image), part, toWindow, partOf(where, part), paint);
}

void Canvas::fill(const Transform& toWindow, const Rect& where, const Paint& paint) {
    if (!culled(toWindow, where, paint)) addQuad(textures_.white(), kWhole, toWindow, where, paint);
}

Lettering Canvas::lettering(const Transform& toWindow, float fontSize, float outline) const {
    const float density = screenZoom_ * zoomStep(largestZoom(toWindow) / screenZoom_);
    const float pixelSize = std::clamp(std::round(fontSize * density), 1.f, kLargestLetter);
    // Snapping needs an upright label whose scale matches the bitmap's; y is negative because
    // window y runs downwards.
    const bool snapped = fontSize * density < kLargestLetter && length(toWindow.xAxis - Vec2{density, 0}) < 0.002f &&
                         length(toWindow.yAxis - Vec2{0, -density}) < 0.002f;
    // Unsnapped letters make up for the rounded size: 21 at density 1.25 is 26.25, rasterised at
    // 26 and scaled by 21/26.
    const float zoom = snapped ? 1 / density : fontSize / pixelSize;
    const int rim = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / zoom))) : 0;
    return {toWindow, static_cast<int>(pixelSize), rim, zoom, snapped};
}

void Canvas::drawGlyph(const Lettering& lettering, const Glyph& glyph, Vec2 pen, const Paint& paint) {
    Transform toWindow = lettering.toWindow * Transform{{lettering.zoom, 0}, {0, lettering.zoom}, pen};
    // The letter's box is known only after rasterising, so a generous square around the pen stands
    // in and unseen letters are never rasterised.
    if (culled(toWindow, Rect::centred(Vec2{3.f * static_cast<float>(lettering.pixelSize)}), paint)) return;
    if (lettering.snapped) toWindow = {{1, 0}, {0, -1}, {std::round(toWindow.origin.x), std::round(toWindow.origin.y)}};
    const GlyphRegion& letter = textures_.glyph(glyph, lettering.pixelSize, lettering.outline);
    addQuad(letter.region, kWhole, toWindow, letter.box, paint);
}

void Canvas::addQuad(const Region& region, const Rect& part, const Transform& toWindow, const Rect& where,
                     const Paint& paint) {
    if (!region.texture) return;
    Blend blend = region.opaque && paint.color.a >= 1 ? Blend::Opaque : Blend::Alpha;
    if (paint.additive) blend = Blend::Additive;
    if (batches_.empty() || batches_.back().texture != region.texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({region.texture, blend, clip_, vertices_.size()});
    }
    ++batches_.back().quads;

    const std::array color{toByte(paint.color.r), toByte(paint.color.g), toByte(paint.color.b), toByte(paint.color.a)};
    const Rect uv = partOf(region.uv, part);
    // Display::submit cuts the quad into corners 0, 1, 2 and 0, 2, 3, so it relies on this order.
    vertices_.push_back({toWindow.apply(where.min), color, uv.min});
    vertices_.push_back({toWindow.apply(Vec2{where.max.x, where.min.y}), color, {uv.max.x, uv.min.y}});
    vertices_.push_back({toWindow.apply(where.max), color, uv.max});
    vertices_.push_back({toWindow.apply(Vec2{where.min.x, where.max.y}), color, {uv.min.x, uv.max.y}});
}

}  // namespace darov
