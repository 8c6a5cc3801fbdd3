#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_test.h"

namespace darov {

/// One request that a screen's touch lock guards: where it is, the taps that lead to its control, and its code.
struct Guarded {
    std::string_view name;
    SceneId scene;
    /// Each is tapped and given a moment to settle; one that begins with '=' is typed instead.
    std::vector<std::string_view> way;
    std::string_view control;
    int code;
    /// Changes the server before the scene opens.
    std::function<void(standin::StandIn&)> arrange = {};
};

/// A control tapped twice before its reply can come asks once.
class TouchLockTest : public GameTest, public testing::WithParamInterface<Guarded> {
protected:
    void goThere();
    /// Double taps the control and lets the answer come.
    void expectOneRequest();
};

inline void PrintTo(const Guarded& guarded, std::ostream* out) {
    *out << guarded.name;
}

inline std::string guardedName(const testing::TestParamInfo<Guarded>& each) {
    return std::string(each.param.name);
}

}  // namespace darov
