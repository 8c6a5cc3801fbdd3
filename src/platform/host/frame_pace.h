#pragma once

#include <chrono>

namespace darov {

/// How many of a display's refreshes one frame lasts: a whole number, so that every frame is shown equally long, and
/// the one whose frame rate comes nearest 60 a second (75 Hz shows each frame once, 144 Hz twice).
int refreshesPerFrame(double refreshHz);

/// The least time from one frame's start to the next. Without vertical sync (or an unknown rate) it is a little under
/// 1/60 s. With it, waiting for the display sets the pace, and this only keeps a display that skips the wait from
/// racing, and paces frames of several refreshes where the display cannot be told to wait that long.
std::chrono::microseconds shortestFrame(double refreshHz, bool verticalSync);

}  // namespace darov
