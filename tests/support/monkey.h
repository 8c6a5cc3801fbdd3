#pragma once

#include <cstdint>

#include "app/driver.h"
#include "platform/host/random.h"

namespace darov {

/// A player without a plan.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// Does one thing (a tap or two, a drag, typing, the back key, a pause) and lets a moment pass.
    void act(Driver& drive);
    /// Does one thing that a player who wants to get back to the lobby might.
    void tryToLeave(Driver& drive);

private:
    Vec2 anyPoint();
    /// The middle of a control that can be tapped right now, or any point when there is none.
    Vec2 anyControl(const Driver& drive);
    void typeSomething(Driver& drive);

    Random random_;
};

}  // namespace darov
