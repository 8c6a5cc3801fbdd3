/*
 * Runs the host in an SDL window in real time. Each turn of the loop measures the window, passes
 * waiting events to the input, the typing or the host, steps the host by the time since the last
 * turn, draws unless the host is paused, and sleeps for what is left of the frame. Text comes
 * through IBus if its road could be opened and through SDL otherwise, which is settled once, when
 * the window is made.
 */
#include "platform/host/window.h"

#include <chrono>
#include <thread>

#include <SDL_image.h>

#include "platform/draw/catalogue.h"
#include "platform/draw/display.h"
#include "platform/draw/sdl.h"
#include "platform/host/host.h"
#include "platform/host/ibus_road.h"
#include "platform/host/log.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"

namespace darov {
namespace {

using namespace std::chrono;

DateTime systemTime() {
    return DateTime::fromEpochMilliseconds(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Seconds east of UTC, with daylight saving time included: one hour ahead gives 3600.
int systemUtcOffset() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

/// SDL's own way to the input method.
class SdlRoad : public TextRoad {
public:
    // The area is set first, so that the input method already knows the place when text input
    // begins.
    void start(const PointArea& area) override {
        place(area);
        SDL_StartTextInput();
    }
    void place(const PointArea& area) override {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetTextInputRect(&rect);
    }
    void stop() override { SDL_StopTextInput(); }
};

// The order of the members matters: ibus_ is opened on the window of display_, and typing_ keeps a
// reference to one of the two roads, so both must exist before it.
class Window {
public:
    Window(Host& host, const std::string& title, const std::string& iconPicture)
        : host_(host), display_(host, Display::Kind::Window, title) {
        SDL_SetWindowMinimumSize(display_.window(), 320, 180);
        if (const Picture* icon = host.catalogue().picture(iconPicture)) {
            SDL_SetWindowIcon(display_.window(), OwnedSurface(IMG_Load(icon->files[0].c_str())).get());
        }
        // SDL may turn text input on by itself when video starts. From here on it is on only while
        // a field has the keyboard.
        SDL_StopTextInput();
    }

    void run() {
        auto lastFrame = steady_clock::now();
        shortestFrame_ = display_.paceToDisplay();
        while (!host_.quitting()) {
            // Serves both as the end of the last step and as the start of the sleep, so the work
            // of a frame counts towards its length: after 5 ms of work in a 16 ms frame, 11 ms are
            // slept.
            const auto thisFrame = steady_clock::now();
            measure();
            if (ibus_) ibus_->pump();
            for (SDL_Event event; SDL_PollEvent(&event);) {
                // The exchange clears the flag whatever the event is, so a key that the input
                // method took can swallow the very next event and no later one.
                if (std::exchange(takenKeyDown_, false) && event.type == SDL_KEYDOWN) continue;
                guarded("an input event", [&] { handle(event); });
                // Done after each handled event, not once a frame: a click may move the keyboard
                // to another field, and a key behind it in the same queue must reach that field.
                followFocus();
            }
            host_.step(duration<double>(thisFrame - std::exchange(lastFrame, thisFrame)).count());
            // Read anew each frame, so that a corrected clock or a change to daylight saving time
            // reaches a running game.
            host_.setCalendar(systemTime(), systemUtcOffset());
            followFocus();
            // Events are still read while paused, since one of them has to resume the host.
            if (!host_.paused()) {
                display_.record();
                display_.submit();
                display_.present();
            }
            std::this_thread::sleep_until(thisFrame + shortestFrame_);
        }
    }

private:
    void measure() {
        int width = 0, height = 0, points = 0;
        SDL_GetWindowSizeInPixels(display_.window(), &width, &height);
        SDL_GetWindowSize(display_.window(), &points, nullptr);
        // Without a usable size the last good one stays, which also keeps the division below from
        // dividing by zero.
        if (width <= 0 || height <= 0 || points <= 0) return;
        host_.screen().windowSize = {width, height};
        // A window 1280 points wide with 2560 pixels gives 2.
        pixelsPerPoint_ = static_cast<float>(width) / static_cast<float>(points);
    }

    // SDL reports the mouse in points, while the screen's transform ends in pixels. At 2 pixels
    // per point, (100, 50) becomes (200, 100) before the inverse is applied.
    Vec2 toDesign(int x, int y) const {
        return host_.screen().toWindow().inverse().apply(Vec2{x, y} * pixelsPerPoint_);
    }

    void handle(const SDL_Event& event) {
        Input& input = host_.input();
        switch (event.type) {
            case SDL_QUIT: return host_.quit();
            case SDL_WINDOWEVENT: return handle(event.window);
            case SDL_KEYDOWN: return handle(event.key);
            case SDL_SYSWMEVENT:
                if (ibus_) takenKeyDown_ = ibus_->take(event);
                return;
            case SDL_MOUSEMOTION: return input.move(toDesign(event.motion.x, event.motion.y));
            // Both directions end up in one number: scrolling right lowers it, as scrolling down
            // does.
            case SDL_MOUSEWHEEL: return input.wheel(input.pointer(), event.wheel.preciseY - event.wheel.preciseX);
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.press(toDesign(event.button.x, event.button.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.release(toDesign(event.button.x, event.button.y));
                return;
            default: return typing_.handle(event);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            typing_.windowFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (event.event == SDL_WINDOWEVENT_MOVED) typing_.windowMoved();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) host_.pause();
        // The new display may refresh at another rate, so the length of a frame is asked for
        // again.
        if (event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED || event.event == SDL_WINDOWEVENT_SHOWN) {
            shortestFrame_ = display_.paceToDisplay();
        }
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            host_.resume();
        }
    }

    void handle(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            // Repeats are dropped, so that holding the key goes back once. An open syllable has
            // the first claim on the key.
            if (!event.repeat && !typing_.takeBack()) host_.back();
        } else {
            typing_.handle(SDL_Event{.key = event});
        }
    }

    void followFocus() { typing_.followFocus(pixelsPerPoint_); }

    Host& host_;
    Display display_;
    float pixelsPerPoint_ = 1;
    microseconds shortestFrame_{16'000};
    SdlRoad sdlRoad_;
    const std::unique_ptr<IbusRoad> ibus_ =
        IbusRoad::open(display_.window(), [this](const SDL_Event& event) { handle(event); });
    /// The input method took the key whose key down SDL sends next.
    bool takenKeyDown_ = false;
    // The cast gives both branches the type TextRoad&, so that typing_ refers to the member
    // itself.
    Typing typing_{host_, ibus_ ? static_cast<TextRoad&>(*ibus_) : sdlRoad_};
};

}  // namespace

void useRealTime(HostOptions& options) {
    options.scripted = false;
    options.startTime = systemTime();
    options.utcOffsetSeconds = systemUtcOffset();
}

void runInWindow(Host& host, const std::string& title, const std::string& iconPicture) {
    // The window is a temporary: it is closed before this function returns or passes on an
    // exception.
    Window(host, title, iconPicture).run();
}

}  // namespace darov
