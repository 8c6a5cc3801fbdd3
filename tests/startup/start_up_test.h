#pragma once

#include "core/state/user.h"
#include "platform/device/local/local_devices.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"
#include "support/scripted_web.h"
#include "support/start_up_road.h"

namespace darov {

inline LocalDevices& phone() {
    return host().devices().local();
}

class StartUpRoad : public GameTest {
protected:
    void tap(std::string_view name) { tapWhenReady(drive(), name); }
    bool shows(std::string_view text) { return drive().showsText(text); }

    double secondsUntil(SceneId scene) {
        const double start = host().time();
        untilScene(scene);
        return host().time() - start;
    }

    /// On Android the game ends half a second after it is asked to.
    bool quits() {
        drive().wait(0.6);
        return host().quitting();
    }
};

/// The start-up scenes against a server and pages that say only what the test tells them to.
class ScriptedStartUp : public StartUpRoad {
protected:
    ScriptedStartUp() {
        Deployment& peers = options.deployment;
        peers.webHost = peers.statusUrl = peers.relayBase = web.url();
    }

    /// A later run, at its splash scene.
    void launchAgain() {
        peer = &launchWithScriptedPeer();
        preferences().setInt("IsFirstLogin1", 1);
    }

    /// A later run whose login request has just arrived.
    void logIn() {
        launchAgain();
        drive().until([this] { return !peer->requests(20).empty(); }, "the login");
    }

    std::vector<std::string> postedTo(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& request : web.requests()) {
            if (request.method == "POST" && request.target == path) bodies.push_back(request.body);
        }
        return bodies;
    }

    ScriptedWeb web;
    ScriptedPeer* peer = nullptr;
};

}  // namespace darov
