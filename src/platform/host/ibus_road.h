#pragma once

#include <functional>
#include <memory>

#include "platform/host/typing.h"

struct SDL_Window;

namespace darov {

using SendEvent = std::function<void(const SDL_Event&)>;

/// The window's events for a key that the input method declined or handed back (an X keysym and modifier mask).
/// With `keyDown`, a key down for a key that edits, pastes or goes back; otherwise, and for other keys, the text of a
/// printable key.
void eventsOfKey(unsigned keysym, unsigned modifiers, bool keyDown, const SendEvent& send);

/// IBus through its own library. On SDL's road an engine that hands keys back rather than declining them loses them,
/// and with them Backspace, Enter, the arrows, digits and spaces.
class IbusRoad : public TextRoad {
public:
    /// Empty unless SDL would take IBus on X11 and an IBus daemon answers. What the input method says goes to `send`.
    static std::unique_ptr<IbusRoad> open(SDL_Window* window, SendEvent send);
    ~IbusRoad() override;

    void start(const PointArea& area) override;
    void place(const PointArea& area) override;
    void stop() override;
    /// Gives the input method a key of the window system's event. Returns whether it took the key, whose key down,
    /// coming next from SDL, is then not the field's.
    bool take(const SDL_Event& event);
    /// Delivers what the input method has said since.
    void pump();

private:
    struct Context;
    explicit IbusRoad(std::unique_ptr<Context> context);

    std::unique_ptr<Context> context_;
};

}  // namespace darov
