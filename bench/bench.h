#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/driver.h"
#include "platform/draw/display.h"

namespace darov::bench {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

/// The game with a display out of sight, about to show its splash scene.
struct Game {
    /// Logs in a returning player, and ends in the lobby.
    void signIn();
    /// Draws a frame and waits until the graphics driver has finished it.
    void draw();
    void waitForDrawing() const;

    Application application{{}};
    Driver drive{application.host()};
    Display display{application.host(), Display::Kind::Offscreen};
};

struct TableFigures {
    double frameP99;
    double drawRatio;
};

// frames.cpp
TableFigures measureTable();
double measureDispatchRatio();
double measureListRatio();

// lifetime.cpp
struct StartFigures {
    double firstFrameExtra;
    double memoryExtra;
};
double measureSlowestSceneLoad();
/// Runs this program again as `--tour`, and the bare window beside it.
StartFigures measureStart(const std::string& program);
void runTour();
double measureGrowth();

}  // namespace darov::bench
