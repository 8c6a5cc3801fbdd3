#include "platform/host/frame_pace.h"

#include <string>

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

/// A display that waits only as many refreshes a frame as it accepts.
class Display : public RefreshControl {
public:
    Display(double hz, std::string accepts) : hz_(hz), accepts_(std::move(accepts)) {}
    double refreshHz() override { return hz_; }
    bool waitRefreshes(int refreshes) override {
        asked += std::to_string(refreshes);
        return accepts_.find(std::to_string(refreshes)) != std::string::npos;
    }
    std::string asked;

private:
    double hz_;
    std::string accepts_;
};

TEST(FramePace, TheLoopPacesWhatTheDisplayWillNotWait) {
    struct Case {
        double hz;
        std::string accepts, asked;
        microseconds frame;
    };
    for (const Case& c : {
             // It waits: the loop wakes half a refresh before the refresh that shows the frame.
             Case{60, "1", "1", microseconds(8'333)},
             Case{75, "1", "1", microseconds(6'667)},
             Case{144, "12", "2", microseconds(10'417)},
             // It waits one refresh but not two: the sleep covers the first.
             Case{144, "1", "21", microseconds(10'417)},
             // It will not wait at all: the loop sleeps the whole frame, 72 frames a second at 144 Hz.
             Case{144, "", "21", microseconds(13'889)},
             Case{60, "", "1", microseconds(16'667)},
             // An unknown rate is not asked for.
             Case{0, "1", "", microseconds(16'000)},
         }) {
        Display display(c.hz, c.accepts);
        EXPECT_EQ(paceFrames(display), c.frame) << c.hz << " Hz, accepting " << c.accepts;
        EXPECT_EQ(display.asked, c.asked) << c.hz << " Hz, accepting " << c.accepts;
    }
}

}  // namespace
}  // namespace darov
