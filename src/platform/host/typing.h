#pragma once

#include <optional>
#include <string>

#include "platform/scene/input.h"

union SDL_Event;

namespace darov {

class Host;

/// Window points from the top left.
struct PointArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PointArea&) const = default;
};

/// The way to the input method: SDL's own, or one of ours where SDL's loses keys.
class TextRoad {
public:
    virtual ~TextRoad() = default;
    /// A field has taken the keyboard; the input method's windows go below `area`.
    virtual void start(const PointArea& area) = 0;
    /// The field or its caret has moved.
    virtual void place(const PointArea& area) = 0;
    /// Makes the input method forget what it is composing.
    virtual void stop() = 0;
};

/// Brings text, composition and editing keys to the field that holds the keyboard, in the order the input method
/// sends them.
class Typing {
public:
    Typing(Host& host, TextRoad& road) : host_(host), road_(road) {}

    /// Text input, text editing and key down; the back key is not among them.
    void handle(const SDL_Event& event);
    /// Starts or stops the input method as the keyboard moves from field to field, or away, and keeps its windows at
    /// the caret.
    void followFocus(float pixelsPerPoint);
    /// The whole window gains or loses the keyboard.
    void windowFocused(bool focused);
    /// Escape or the back key, which is the input method's while a syllable is open: it may have closed its list of
    /// choices with the key and not said so. The syllable ends as it stands. Returns whether the key was taken.
    bool takeBack();
    /// The window has moved on the desktop, and with it the field.
    void windowMoved() { placed_.reset(); }

private:
    void takeComposing();
    void endComposing();
    void restartRoad();
    PointArea caretArea(const TextTarget& target, float pixelsPerPoint) const;

    Host& host_;
    TextRoad& road_;
    Ref<TextTarget> target_;
    bool started_ = false;
    bool windowFocused_ = true;
    /// Where the input method's windows were last sent.
    std::optional<PointArea> placed_;
    /// What the input method is building, as it last said.
    std::string composing_;
    /// A syllable that the field took before the input method committed it; the input method's own commit of it,
    /// coming next, is dropped.
    std::string takenEarly_;
};

}  // namespace darov
