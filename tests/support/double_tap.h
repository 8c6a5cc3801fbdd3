#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace darov {

class Driver;

/// Two taps on one spot with `framesBetween` frames between them, then a frame. With none between, the second lands
/// before the first one's request has left, so no reply can have come.
void tapTwiceAt(Driver& drive, Vec2 windowPoint, int framesBetween = 0);
/// The same on the middle of the frontmost reachable control of that name or action.
void tapTwice(Driver& drive, std::string_view name, int framesBetween = 0);

}  // namespace darov
