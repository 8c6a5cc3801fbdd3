#pragma once

// For the back ends only: game code never includes this.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL.h>

#include "platform/draw/image.h"

namespace darov {

template <auto release>
struct ReleaseWith {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a C handle.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Keeps one part of SDL initialised.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

[[noreturn]] inline void failWithSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Empty when `surface` is null or cannot be converted.
Image toImage(SDL_Surface* surface);

}  // namespace darov
