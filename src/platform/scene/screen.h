#pragma once

#include "platform/scene/geometry.h"

namespace darov {

struct Picture;

/// How the design area lies in the window.
class Screen {
public:
    /// In pixels.
    Vec2 windowSize = kDesignSize;
    /// Fills the window instead of keeping the design's shape. Each scene starts with it off.
    bool stretched = false;
    /// Nodes may be drawn beyond the design area, over the whole window. Each scene starts with it on.
    bool spills = true;
    /// Fills what the design area leaves free. Each scene starts with the dark wood.
    const Picture* surround = nullptr;

    /// From design pixels to window pixels, whose origin is top left with y down.
    Transform toWindow() const {
        Vec2 zoom = windowSize / kDesignSize;
        if (!stretched) zoom = Vec2{std::min(zoom.x, zoom.y)};
        return {{zoom.x, 0}, {0, -zoom.y}, windowSize / 2.f};
    }

    /// The design pixels that the window shows: the design area fits it, whole and centred, and a window of another
    /// shape shows more on two sides. A 1024x768 window shows 1280x960 at 0.8 window pixels to one design pixel.
    Rect visible() const { return toWindow().inverse().apply(Rect{{0, 0}, windowSize}); }
    /// What the window shows beyond the design area, on each side.
    Vec2 room() const {
        const Vec2 beyond = (visible().size() - kDesignSize) / 2.f;
        return {std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)};
    }
};

}  // namespace darov
