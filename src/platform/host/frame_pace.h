#pragma once

#include <chrono>

namespace darov {

/// How many of a display's refreshes one frame lasts: a whole number, so that every frame is shown equally long, and
/// the one whose frame rate comes nearest 60 a second (75 Hz shows each frame once, 144 Hz twice).
int refreshesPerFrame(double refreshHz);

/// What pacing asks of a display.
class RefreshControl {
public:
    virtual ~RefreshControl() = default;
    /// Refreshes a second; 0 where unknown.
    virtual double refreshHz() = 0;
    /// Has showing a frame wait for `refreshes` of the display's refreshes. False where the display would not.
    virtual bool waitRefreshes(int refreshes) = 0;
};

/// Tells the display how long to show each frame and returns the least time from one frame's start to the next. Where
/// the display waits, this ends half a refresh short of the frame, so that the wait ends on the right refresh; where it
/// would not wait, the loop paces the whole frame itself.
std::chrono::microseconds paceFrames(RefreshControl& display);

}  // namespace darov
