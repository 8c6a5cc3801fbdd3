#pragma once

#include "core/state/darov.h"
#include "core/state/user.h"
#include "platform/scene/input.h"
#include "support/game_test.h"

namespace darov {

class LobbyFixture : public GameTest {
protected:
    /// Comes into the lobby again without logging in, so what the test wrote into User holds.
    void revisit() {
        loadScene(SceneId::Lobby);
        drive().wait(1);
    }

    // These wait until a pop-up has finished opening or closing.
    void tap(std::string_view name) {
        drive().tap(name);
        drive().wait(0.3);
    }
    void back() {
        drive().back();
        drive().wait(0.3);
    }

    /// Taps a control that leads to the shop, and tells which tab it asked for before the shop has cleared that.
    int shopTabAfter(std::string_view name) {
        host().input().press(centreOf(name));
        host().input().release(centreOf(name));
        const int tab = Darov::Instance().whereGoShop;
        untilScene(SceneId::Shop);
        return tab;
    }

    Vec2 centreOf(std::string_view name) { return drive().find(name).node->toScreen().origin; }
    bool shows(std::string_view text) { return drive().showsText(text); }
    bool visible(std::string_view name) { return drive().isVisible(name); }
};

}  // namespace darov
