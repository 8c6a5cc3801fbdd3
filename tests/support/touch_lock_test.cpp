#include "support/touch_lock_test.h"

#include "support/double_tap.h"
#include "support/shortcuts.h"

namespace darov {
namespace {

constexpr double kSettle = 0.4;
/// Long enough for any reply and what it opens.
constexpr double kAnswer = 4;

}  // namespace

void TouchLockTest::goThere() {
    const Guarded& guarded = GetParam();
    account().money = 3'000'000'000;
    account().starChips = 10'000;
    // Runs after the money and chips are set, so it can change them, and before the scene opens.
    if (guarded.arrange) guarded.arrange(server());
    enter(guarded.scene);
    drive().wait(1);
    for (const std::string_view step : guarded.way) {
        if (step.starts_with('='))
            drive().type(step.substr(1));
        else
            drive().tap(step);
        drive().wait(kSettle);
    }
}

void TouchLockTest::expectOneRequest() {
    const int code = GetParam().code;
    // The way here may have sent the same code, so only the difference counts.
    const int before = server().countOf(code);
    tapTwice(drive(), GetParam().control);
    drive().wait(kAnswer);
    EXPECT_EQ(server().countOf(code) - before, 1) << "request " << code;
    EXPECT_THAT(takeBreaches(), testing::IsEmpty());
}

}  // namespace darov
