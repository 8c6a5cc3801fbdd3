#include "platform/host/frame_pace.h"

#include <cmath>

namespace darov {
namespace {

constexpr double kWantedRate = 60;
constexpr auto kShortestUnsynced = std::chrono::microseconds(16'000);

}  // namespace

int refreshesPerFrame(double refreshHz) {
    if (!(refreshHz > kWantedRate)) return 1;
    const int below = static_cast<int>(refreshHz / kWantedRate);
    // Of the two whole counts around the ideal, the one whose rate is nearer 60; a tie keeps the smoother.
    const double faster = refreshHz / below - kWantedRate;
    const double slower = kWantedRate - refreshHz / (below + 1);
    return slower < faster ? below + 1 : below;
}

std::chrono::microseconds shortestFrame(double refreshHz, bool verticalSync) {
    if (!verticalSync || !(refreshHz > 0)) return kShortestUnsynced;
    // Half a refresh short of the frame, so that the wait for the display ends on the right refresh.
    const double refreshes = refreshesPerFrame(refreshHz) - 0.5;
    return std::chrono::microseconds(std::lround(refreshes * 1e6 / refreshHz));
}

}  // namespace darov
