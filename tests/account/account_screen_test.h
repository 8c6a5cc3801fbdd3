/*
 * Gives the tests of account screens steps that wait for movement to end, so that the next tap or
 * check meets a screen at rest.
 */
#pragma once

#include "core/state/user.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"
#include "support/game_test.h"

namespace darov {

/// For screens that are mostly pop-ups and fields.
class AccountScreenTest : public GameTest {
protected:
    static constexpr double kSettle = 0.3;

    /// Taps, and lets what that opens or closes finish moving.
    void tap(std::string_view name) {
        drive().tap(name);
        drive().wait(kSettle);
    }

    void back() {
        drive().back();
        drive().wait(kSettle);
    }

    void openFromLobby(std::string_view button, SceneId scene) {
        account();
        // Enters the lobby only when it is not already open, so one test can call this several
        // times.
        if (activeScene() != SceneId::Lobby) enterLobby();
        drive().tap(button);
        untilScene(scene);
        drive().wait(kSettle);
    }

    /// Replaces what the field holds.
    void typeInto(std::string_view name, std::string_view text) {
        // Emptied first, because typing adds to what the field holds.
        field(name).setText("");
        tap(name);
        drive().type(text);
        drive().wait(kSettle);
    }

    void untilMessage(std::string_view text) {
        drive().untilText(text);
        drive().wait(kSettle);
    }

    // A cast to a reference throws if the node is of another type, which fails the test at once.
    TextInput& field(std::string_view name) { return dynamic_cast<TextInput&>(*drive().find(name).node); }
    std::string spriteOf(std::string_view name) { return drive().find(name).sprite; }
    bool isOn(std::string_view name) { return dynamic_cast<Toggle&>(*drive().find(name).node).isOn(); }
};

}  // namespace darov
