/*
 * Plays by chance: each act draws one number, turns it into a tap, drag, key press, pause or
 * typing, and then waits a random moment. Targets come from what the driver sees on the screen at
 * that instant. The choices are drawn from one seeded generator, so adding or reordering a draw
 * changes what a given seed plays.
 */
#include "support/monkey.h"

#include <array>

#include "platform/host/host.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "support/double_tap.h"

namespace darov {
namespace {

constexpr std::array kTexts{"원숭이",   "abc",    "1",        "0",           "1234",  "99999999999999999999999999",
                            "-5",       " ",      "방 이 름", "[ff0000][b]", "`\"\\", "쎽😀",
                            "\xff\xfe", "123456", "ㄱㄴㄷ",   "010-1234"};

}  // namespace

Vec2 Monkey::anyPoint() {
    return host().screen().windowSize * Vec2{random_.real(), random_.real()};
}

Vec2 Monkey::anyControl(const Driver& drive) {
    std::vector<Vec2> controls;
    for (const SeenNode& seen : drive.visibleNodes()) {
        if (!seen.node->action.empty() && drive.reachable(seen)) controls.push_back(seen.rect.centre());
    }
    return controls.empty() ? anyPoint() : random_.pick(controls);
}

// A field must have the focus, since the pointer is used without a test; both callers check that
// first.
void Monkey::typeSomething(Driver& drive) {
    const auto field = host().input().focused();
    if (random_.chance(0.3f)) field->edit(static_cast<EditKey>(random_.between(0, static_cast<int>(EditKey::End))));
    if (random_.chance(0.2f)) return field->compose("하");
    drive.type(random_.pick(kTexts));
}

void Monkey::act(Driver& drive) {
    // One roll is compared with rising bounds, so a branch is as likely as its interval is wide:
    // 0.72 to 0.76 makes 4% double taps. With a focused field typing takes the first 60% and
    // leaves single taps on controls 12%; otherwise those get the whole 72%.
    const float roll = random_.real();
    if (host().input().focused() && roll < 0.6f) {
        typeSomething(drive);
    } else if (roll < 0.72f) {
        drive.tapAt(anyControl(drive));
    } else if (roll < 0.76f) {
        // A finger that lands again before the reply can come, which is what a touch lock is for.
        tapTwiceAt(drive, anyControl(drive), random_.between(0, 2));
    } else if (roll < 0.84f) {
        drive.tapAt(anyPoint());
    } else if (roll < 0.94f) {
        drive.drag(random_.chance(0.5f) ? anyControl(drive) : anyPoint(), anyPoint(), random_.real(0, 0.5f));
    } else if (roll < 0.985f) {
        drive.back();
    } else {
        drive.pause();
        drive.wait(random_.chance(0.2f) ? 40 : 0.5);
        drive.resume();
    }
    // Mostly in haste, which is what finds races; now and then long enough to let an animation end.
    drive.wait(random_.pick(std::array{0.0, 0.0, 0.05, 0.2, 0.4, 0.8, 3.0}));
}

void Monkey::tryToLeave(Driver& drive) {
    if (random_.chance(0.75f)) {
        drive.back();
    } else if (host().input().focused()) {
        typeSomething(drive);
    } else {
        drive.tapAt(anyControl(drive));
    }
    drive.wait(1);
}

}  // namespace darov
