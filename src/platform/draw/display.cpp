/*
 * Opens a window and renderer through SDL and draws the host's node tree there. A frame takes
 * three steps in order: record fills the Canvas, submit sends its batches to the renderer, and
 * present shows them. capture does the first two itself and reads the pixels back instead of
 * presenting. All three steps share the Device, which owns the SDL objects, the textures and the
 * canvas.
 */
#include "platform/draw/display.h"

#include "platform/draw/canvas.h"
#include "platform/draw/catalogue.h"
#include "platform/draw/sdl.h"
#include "platform/host/frame_pace.h"
#include "platform/host/host.h"
#include "platform/scene/node.h"
#include "platform/scene/screen.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Mesa keeps a few kilobytes when SDL unloads it, and by the time leaks are counted its code has no name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>";
}
#endif
#endif

namespace darov {
namespace {

// submit hands these vertices to SDL through a cast, so the order and types of the fields have to
// match SDL_Vertex too, which equal sizes alone do not prove.
static_assert(sizeof(Canvas::Vertex) == sizeof(SDL_Vertex));

Subsystem startVideo(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) {
        // Override priority beats the SDL_VIDEODRIVER variable, so the environment cannot turn an
        // offscreen run into a visible one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves interrupt and terminate signals alone instead of turning them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Subsystem(SDL_INIT_VIDEO);
}

SDL_Window* openWindow(const Subsystem& video, Display::Kind kind, const std::string& title, Vec2 size) {
    if (!video.started()) failWithSdlError("no display");
    // Left to choose, SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is let through even if it shows
    // nothing.
    if (kind == Display::Kind::Window && (driver == "offscreen" || driver == "dummy") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: start the game from a desktop, or set DISPLAY");
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) failWithSdlError("cannot open a window");
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, Display::Kind kind) {
    // Offscreen there is no display to wait for, so frames are not held back by vsync.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, kind == Display::Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) failWithSdlError("cannot draw");
    return renderer;
}

SDL_BlendMode blendMode(Canvas::Blend blend) {
    if (blend == Canvas::Blend::Opaque) return SDL_BLENDMODE_NONE;
    return blend == Canvas::Blend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges and takes the size from them, so neighbouring rectangles meet: 10.4 to 20.6
    // becomes 10 to 21, 11 wide, where rounding the width itself would give 10.
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x) - whole(rect.min.x),
            whole(rect.max.y) - whole(rect.min.y)};
}

void drawSurround(Canvas& canvas, const Picture& picture, Vec2 windowSize) {
    const Vec2 natural{picture.width, picture.height};
    // The larger ratio fills the window both ways: a 100 by 100 picture in 1920 by 1080 becomes
    // 1920 square and hangs over by 420 at the top and the bottom.
    const Vec2 cover = natural * std::max(windowSize.x / natural.x, windowSize.y / natural.y);
    canvas.drawPicture(picture, {{1, 0}, {0, -1}, windowSize / 2.f}, Rect::centred(cover), {grey(0.55f)});
}

}  // namespace

// The order of the members matters: each is made from those above it, and destruction runs
// backwards, so textures go before their renderer, the renderer before its window and the window
// before video shuts down.
struct Display::Device {
    Device(Host& host, Kind kind, const std::string& title)
        : video(startVideo(kind)),
          window(openWindow(video, kind, title, host.screen().windowSize)),
          renderer(openRenderer(window.get(), kind)),
          textures(renderer.get(), host.fonts(), host.catalogue().pictureCount()) {}

    Subsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Textures textures;
    Canvas canvas{textures};
    /// Two triangles to the quad, for as many quads as the largest batch so far.
    std::vector<int> indices;
};

Display::Display(Host& host, Kind kind, const std::string& title)
    : host_(host), device_(std::make_unique<Device>(host, kind, title)) {}

Display::~Display() = default;

SDL_Window* Display::window() const {
    return device_->window.get();
}

const Canvas& Display::record() {
    Textures& textures = device_->textures;
    // exchange stores the new scene and returns the previous one, so the textures are cleared once
    // for each change of scene.
    if (std::exchange(lastScene_, host_.sceneIndex()) != host_.sceneIndex()) textures.clear();
    textures.trim();
    // A pass that meets new pictures only finds out which; the next one draws them.
    do {
        // This can run several times for one frame. begin empties the canvas each time, but
        // anything else that drawing a node changes would happen again.
        recordOnce();
    } while (textures.loadWanted());
    return device_->canvas;
}

void Display::recordOnce() {
    const Screen& screen = host_.screen();
    const Transform toWindow = screen.toWindow();
    const Rect window{{0, 0}, screen.windowSize};
    const Rect design = toWindow.apply(Rect::centred(kDesignSize));

    Canvas& canvas = device_->canvas;
    canvas.begin(window, std::max(toWindow.xAxis.x, -toWindow.yAxis.y));
    // The surround is needed only where the design leaves a margin of a pixel or more. It lies
    // outside the design, so it must be drawn before the clip narrows.
    if (screen.surround && length(design.min) >= 1) drawSurround(canvas, *screen.surround, screen.windowSize);
    if (!screen.spills) canvas.setClip(design);
    host_.root().drawTree(canvas, toWindow, {});
}

void Display::submit() {
    SDL_Renderer* renderer = device_->renderer.get();
    std::vector<int>& indices = device_->indices;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    for (const Canvas::Batch& batch : device_->canvas.batches()) {
        const auto quads = static_cast<int>(batch.quads);
        // The list only grows, starting from the quads it already covers. Quad 2 adds 8, 9, 10, 8,
        // 10, 11. Indices count from a batch's own first vertex, so one list serves every batch.
        for (auto quad = static_cast<int>(indices.size() / 6); quad < quads; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
        }
        const SDL_Rect clip = wholePixels(batch.clip);
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        // SDL keeps the blend mode on the texture, and batches with different blends may share
        // one, so it is set for each batch.
        SDL_SetTextureBlendMode(batch.texture, blendMode(batch.blend));
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&device_->canvas.vertices()[batch.firstVertex]);
        SDL_RenderGeometry(renderer, batch.texture, vertices, quads * 4, indices.data(), quads * 6);
    }
}

void Display::present() {
    SDL_RenderPresent(device_->renderer.get());
}

std::chrono::microseconds Display::paceToDisplay() {
    struct Control : RefreshControl {
        double refreshHz() override {
            SDL_DisplayMode mode{};
            const int display = SDL_GetWindowDisplayIndex(window);
            // 0 stands for an unknown rate, as it does in SDL's own display modes.
            return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        }
        bool waitRefreshes(int refreshes) override {
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
            // Only a renderer on OpenGL can be told; the others wait the one refresh they were made with.
            if (!SDL_GL_GetCurrentContext()) return refreshes == 1;
            return SDL_GL_SetSwapInterval(refreshes) == 0;
        }
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
    } control;
    control.window = device_->window.get();
    control.renderer = device_->renderer.get();
    return paceFrames(control);
}

Image Display::capture() {
    record();
    submit();
    Image image;
    // On a high-DPI display the output can have more pixels than the window's nominal size, so the
    // renderer is asked.
    SDL_GetRendererOutputSize(device_->renderer.get(), &image.width, &image.height);
    // The cast comes first so that the product is worked out in size_t and not in int.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Read before any present, after which SDL no longer promises what the back buffer holds.
    if (SDL_RenderReadPixels(device_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0) {
        failWithSdlError("cannot read the frame");
    }
    // Makes the image opaque whatever blending left in the alpha bytes, which are 3, 7, 11 and so
    // on.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace darov
