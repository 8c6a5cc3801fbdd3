#pragma once

#include <chrono>
#include <memory>

#include "platform/draw/image.h"

struct SDL_Window;

namespace darov {

class Canvas;
class Host;

/// Draws the host's nodes, in a window or out of sight. Drawing changes nothing in them.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Throws, with a line for the player, when there is nothing to draw on.
    Display(Host& host, Kind kind, const std::string& title = {});
    ~Display();

    /// The three steps of a frame: build the draw list, hand it to the graphics card, show it.
    const Canvas& record();
    void submit();
    void present();

    /// Has the window wait for as many of its display's refreshes a frame as come nearest 60 frames a second, and
    /// returns the least time that the loop must still give a frame.
    std::chrono::microseconds paceToDisplay();

    /// Draws a frame and reads it back.
    Image capture();

    SDL_Window* window() const;

private:
    struct Device;

    void recordOnce();

    Host& host_;
    std::unique_ptr<Device> device_;
    int lastScene_ = -1;
};

}  // namespace darov
