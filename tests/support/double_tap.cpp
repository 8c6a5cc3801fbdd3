/*
 * Sends presses straight to the input, bypassing the driver's own tap, to control how many frames
 * lie between two taps.
 */
#include "support/double_tap.h"

#include <ranges>

#include "app/driver.h"
#include "platform/host/host.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"

namespace darov {

void tapTwiceAt(Driver& drive, Vec2 windowPoint, int framesBetween) {
    // Input expects screen coordinates, so the window point is converted back.
    const Vec2 point = host().screen().toWindow().inverse().apply(windowPoint);
    for (int tap = 0; tap < 2; ++tap) {
        host().input().press(point);
        host().input().release(point);
        if (tap == 0) {
            for (int frame = 0; frame < framesBetween; ++frame) drive.frame();
        }
    }
    drive.frame();
}

void tapTwice(Driver& drive, std::string_view name, int framesBetween) {
    // Later nodes are drawn in front, so searching backwards finds the frontmost match first.
    for (const SeenNode& seen : drive.visibleNodes() | std::views::reverse) {
        const bool named = seen.node->name == name || seen.node->action == name;
        if (named && drive.reachable(seen)) return tapTwiceAt(drive, seen.rect.centre(), framesBetween);
    }
    // Says what is in the way.
    drive.tap(name);
}

}  // namespace darov
