/*
 * Passes X11 key events to an IBus input context and turns its replies into SDL events. open()
 * makes the connection, and start(), place() and stop() tell the input method when and where text
 * is typed. take() offers it a key, then pump() runs GLib's main context, which calls the static
 * handlers in Context. These send text, compositions and returned keys through the callback given
 * to open(). pump() must also be called between keys for replies that arrive later.
 */
#include "platform/host/ibus_road.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <ibus.h>

#include "platform/draw/sdl.h"

namespace darov {
namespace {

// A key held with one of these types no text: Ctrl+A does not send an "a".
constexpr unsigned kCommandModifiers = ControlMask | Mod1Mask | Mod4Mask;

// Keys that act on a field rather than type into it. An unknown result lets eventsOfKey() go on to
// the text, so V counts only with Ctrl and otherwise types its letter.
SDL_Keycode keyDownOf(unsigned keysym, unsigned modifiers) {
    switch (keysym) {
        case XK_BackSpace: return SDLK_BACKSPACE;
        case XK_Delete:
        case XK_KP_Delete: return SDLK_DELETE;
        case XK_Left:
        case XK_KP_Left: return SDLK_LEFT;
        case XK_Right:
        case XK_KP_Right: return SDLK_RIGHT;
        case XK_Home:
        case XK_KP_Home: return SDLK_HOME;
        case XK_End:
        case XK_KP_End: return SDLK_END;
        case XK_Return: return SDLK_RETURN;
        case XK_KP_Enter: return SDLK_KP_ENTER;
        case XK_Escape: return SDLK_ESCAPE;
        case XK_v:
        case XK_V: return (modifiers & ControlMask) ? SDLK_v : SDLK_UNKNOWN;
        default: return SDLK_UNKNOWN;
    }
}

// SDL 2.26 picks fcitx only when asked for it, and IBus otherwise.
bool sdlTakesIbus() {
    const char* module = SDL_getenv("SDL_IM_MODULE");
    const char* modifiers = SDL_getenv("XMODIFIERS");
    if (module) return std::string_view(module) != "fcitx";
    return !modifiers || std::string_view(modifiers).find("@im=fcitx") == std::string_view::npos;
}

}  // namespace

void eventsOfKey(unsigned keysym, unsigned modifiers, bool keyDown, const SendEvent& send) {
    if (const SDL_Keycode key = keyDownOf(keysym, modifiers); keyDown && key != SDLK_UNKNOWN) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}}};
        if (modifiers & ControlMask) event.key.keysym.mod = KMOD_LCTRL;
        if (modifiers & ShiftMask) event.key.keysym.mod |= KMOD_LSHIFT;
        return send(event);
    }
    const gunichar character = ibus_keyval_to_unicode(keysym);
    // A key without a character gives 0 and stops here, as do control codes such as Backspace's 8.
    // The range from 0x7f to 0x9f holds control codes as well, while é at 0xe9 passes.
    if ((modifiers & kCommandModifiers) || character < ' ' || (character >= 0x7f && character < 0xa0)) return;
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // This writes no terminator; the zeroed rest of the array ends the string.
    g_unichar_to_utf8(character, event.text.text);
    send(event);
}

// The signal handlers get this object's address as their data, so it must stay in one place on the
// heap for as long as they are connected.
struct IbusRoad::Context {
    ~Context() {
        if (input) {
            // Handlers go first, so that destroying the proxy cannot call into a half-destroyed
            // object. The null checks serve open(), which may give up before either pointer is
            // set.
            g_signal_handlers_disconnect_by_data(input, this);
            ibus_proxy_destroy(IBUS_PROXY(input));
            g_object_unref(input);
        }
        if (bus) g_object_unref(bus);
    }

    // SDL's events hold a little under 32 bytes: a commit goes in pieces, cut between characters, and a syllable fits.
    void sendText(SDL_EventType type, IBusText* text) const {
        std::string_view said = text ? ibus_text_get_text(text) : "";
        // An empty commit says nothing, but an empty composition must still be sent, since it
        // clears the one on show.
        if (type == SDL_TEXTINPUT && said.empty()) return;
        do {
            SDL_Event event{.type = type};
            char* into = type == SDL_TEXTINPUT ? event.text.text : event.edit.text;
            // One byte is kept for the terminator. Twelve Hangul syllables take 36 bytes: the cut
            // at 31 falls inside the eleventh, steps back to 30, and a second event carries the
            // last 6.
            std::size_t piece = std::min(said.size(), sizeof event.text.text - 1);
            while (piece < said.size() && (static_cast<unsigned char>(said[piece]) & 0xc0) == 0x80) --piece;
            said.substr(0, piece).copy(into, piece);
            // A composition replaces the one before it, so it is sent as a single event and
            // anything beyond the first piece is dropped.
            said.remove_prefix(type == SDL_TEXTINPUT ? piece : said.size());
            send(event);
        } while (!said.empty());
    }

    static void committed(IBusInputContext*, IBusText* text, gpointer self) {
        static_cast<Context*>(self)->sendText(SDL_TEXTINPUT, text);
    }
    static void composed(IBusInputContext*, IBusText* text, guint, gboolean visible, gpointer self) {
        static_cast<Context*>(self)->sendText(SDL_TEXTEDITING, visible ? text : nullptr);
    }
    static void hidden(IBusInputContext*, gpointer self) {
        static_cast<Context*>(self)->sendText(SDL_TEXTEDITING, nullptr);
    }
    static void handedBack(IBusInputContext*, guint keysym, guint, guint modifiers, gpointer self) {
        // Once take() has claimed the press, SDL's key down no longer counts for the field, so one
        // is made here. Releases are ignored.
        if (!(modifiers & IBUS_RELEASE_MASK)) eventsOfKey(keysym, modifiers, true, static_cast<Context*>(self)->send);
    }

    void placeWindows() const {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        // The input method wants screen coordinates: a window at 100, 50 with the area at 20, 300
        // gives 120, 350.
        ibus_input_context_set_cursor_location(input, x + area.x, y + area.y, area.width, area.height);
    }

    SDL_Window* window = nullptr;
    SendEvent send;
    IBusBus* bus = nullptr;
    IBusInputContext* input = nullptr;
    bool started = false;
    PointArea area;
};

std::unique_ptr<IbusRoad> IbusRoad::open(SDL_Window* window, SendEvent send) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn its layout, so it must be filled in before
    // the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !sdlTakesIbus()) return {};
    ibus_init();
    auto context = std::make_unique<Context>();
    context->window = window;
    context->send = std::move(send);
    context->bus = ibus_bus_new();
    if (!context->bus || !ibus_bus_is_connected(context->bus)) return {};
    context->input = ibus_bus_create_input_context(context->bus, "darov");
    if (!context->input) return {};
    // Announcing preedit support asks the engine to leave drawing the composition to this program.
    ibus_input_context_set_capabilities(context->input, IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS);
    g_signal_connect(context->input, "commit-text", G_CALLBACK(Context::committed), context.get());
    g_signal_connect(context->input, "update-preedit-text", G_CALLBACK(Context::composed), context.get());
    g_signal_connect(context->input, "hide-preedit-text", G_CALLBACK(Context::hidden), context.get());
    g_signal_connect(context->input, "forward-key-event", G_CALLBACK(Context::handedBack), context.get());
    // SDL leaves these events off by default, and without them take() would never see a key.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<IbusRoad>(new IbusRoad(std::move(context)));
}

IbusRoad::IbusRoad(std::unique_ptr<Context> context) : context_(std::move(context)) {}

IbusRoad::~IbusRoad() = default;

void IbusRoad::start(const PointArea& area) {
    context_->started = true;
    context_->area = area;
    ibus_input_context_focus_in(context_->input);
    context_->placeWindows();
}

void IbusRoad::place(const PointArea& area) {
    context_->area = area;
    if (context_->started) context_->placeWindows();
}

void IbusRoad::stop() {
    // Does nothing unless started, so it can be called twice.
    if (!std::exchange(context_->started, false)) return;
    ibus_input_context_reset(context_->input);
    ibus_input_context_focus_out(context_->input);
}

bool IbusRoad::take(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !context_->started || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    XEvent happened = event.syswm.msg->msg.x11.event;
    if (happened.type != KeyPress && happened.type != KeyRelease) return false;
    KeySym keysym = NoSymbol;
    std::array<char, 32> unused{};
    XLookupString(&happened.xkey, unused.data(), static_cast<int>(unused.size()), &keysym, nullptr);
    const bool press = happened.type == KeyPress;
    const unsigned modifiers = happened.xkey.state;
    // X numbers keys from 8, the input method from 0.
    const bool taken =
        ibus_input_context_process_key_event(context_->input, static_cast<guint32>(keysym), happened.xkey.keycode - 8,
                                             modifiers | (press ? 0 : IBUS_RELEASE_MASK));
    // Text that this key caused is delivered before the key's own, so a declined space lands after
    // the syllable it completed.
    pump();
    // No key down is made here, since SDL's own for a declined key still follows.
    if (!taken && press) eventsOfKey(static_cast<unsigned>(keysym), modifiers, false, context_->send);
    // A release is never claimed, even if the input method took it.
    return taken && press;
}

void IbusRoad::pump() {
    // FALSE keeps this from blocking: it ends as soon as nothing is ready.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

}  // namespace darov
