#pragma once

#include <optional>

#include "app/application.h"
#include "app/driver.h"
#include "core/state/scenes.h"
#include "standin/stand_in.h"
#include "support/test_environment.h"

namespace darov {

class ScriptedPeer;

/// The whole game against the stand-in, played through the driver. The test fails if a picture or sound was missing.
class GameTest : public TestEnvironment {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game at its splash scene with `options`. Called again, it is a later run with the same data folder.
    void launch();
    /// The same with a server that says only what the test tells it to.
    ScriptedPeer& launchWithScriptedPeer();
    /// A peer needs the host before it can have a port, so this one setting can be corrected after the launch.
    static void setServerPort(int port);

    /// The stand-in's account. Launches first if need be, with a returning player whom nothing waits to greet.
    standin::Account& account();
    /// Logs that account in without the start-up scenes and the daily notices, and lets the lobby settle.
    void enterLobby();
    /// Then goes straight to a scene.
    void enter(SceneId scene);

    Driver& drive() { return *driver_; }
    standin::StandIn& server() { return *application_->standIn(); }
    void untilScene(SceneId scene);
    /// Runs until the stand-in has had one more request with this code than at the last such call, and returns it.
    standin::Request untilRequest(int code);
    /// The text of the frontmost label with this name.
    std::string textOf(std::string_view name) { return drive().find(name).text; }
    bool heard(std::string_view sound) const;

    /// For the next launch.
    Options options;

private:
    void quit();

    std::optional<Application> application_;
    std::unique_ptr<ScriptedPeer> peer_;
    std::optional<Driver> driver_;
    std::map<int, int> requestsSeen_;
};

}  // namespace darov
