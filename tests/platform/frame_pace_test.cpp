#include "platform/host/frame_pace.h"

#include <gtest/gtest.h>

namespace darov {
namespace {

using std::chrono::microseconds;

TEST(FramePace, AWholeNumberOfRefreshesAsNearSixtyAFrameAsTheyDivide) {
    struct Case {
        double hz;
        int refreshes;
    };
    for (const Case c : {Case{60, 1}, Case{59, 1}, Case{50, 1}, Case{30, 1}, Case{75, 1}, Case{90, 2}, Case{100, 2},
                         Case{120, 2}, Case{144, 2}, Case{165, 3}, Case{180, 3}, Case{240, 4}, Case{360, 6}}) {
        EXPECT_EQ(refreshesPerFrame(c.hz), c.refreshes) << c.hz << " Hz";
    }
}

TEST(FramePace, TheShortestFrameEndsHalfARefreshBeforeTheRefreshThatShowsIt) {
    EXPECT_EQ(shortestFrame(60, true), microseconds(8'333));
    EXPECT_EQ(shortestFrame(75, true), microseconds(6'667));
    EXPECT_EQ(shortestFrame(144, true), microseconds(10'417));
}

TEST(FramePace, WithoutVerticalSyncOrAKnownRateAFrameLastsSixteenMilliseconds) {
    EXPECT_EQ(shortestFrame(144, false), microseconds(16'000));
    EXPECT_EQ(shortestFrame(0, true), microseconds(16'000));
}

}  // namespace
}  // namespace darov
