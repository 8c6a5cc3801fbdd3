#include "platform/host/frame_pace.h"

#include <cmath>

namespace darov {
namespace {

constexpr double kWantedRate = 60;
constexpr auto kShortestUnknown = std::chrono::microseconds(16'000);

std::chrono::microseconds refreshesLong(double refreshes, double refreshHz) {
    return std::chrono::microseconds(std::lround(refreshes * 1e6 / refreshHz));
}

}  // namespace

int refreshesPerFrame(double refreshHz) {
    if (!(refreshHz > kWantedRate)) return 1;
    const int below = static_cast<int>(refreshHz / kWantedRate);
    // Of the two whole counts around the ideal, the one whose rate is nearer 60; a tie keeps the smoother.
    const double faster = refreshHz / below - kWantedRate;
    const double slower = kWantedRate - refreshHz / (below + 1);
    return slower < faster ? below + 1 : below;
}

std::chrono::microseconds paceFrames(RefreshControl& display) {
    const double hz = display.refreshHz();
    if (!(hz > 0)) return kShortestUnknown;
    const int refreshes = refreshesPerFrame(hz);
    // A display that waits only one refresh still ends the loop's sleep on a refresh.
    if (display.waitRefreshes(refreshes) || (refreshes > 1 && display.waitRefreshes(1))) {
        return refreshesLong(refreshes - 0.5, hz);
    }
    return refreshesLong(refreshes, hz);
}

}  // namespace darov
