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
    /// Nodes may be drawn beyond the design area. Each scene starts with it off.
    bool spills = false;
    /// Fills what the design area leaves free. Each scene starts with the dark wood.
    const Picture* surround = nullptr;

    /// From design pixels to window pixels, whose origin is top left with y down.
    Transform toWindow() const {
        Vec2 zoom = windowSize / kDesignSize;
        if (!stretched) zoom = Vec2{std::min(zoom.x, zoom.y)};
        return {{zoom.x, 0}, {0, -zoom.y}, windowSize / 2.f};
    }
};

}  // namespace darov
