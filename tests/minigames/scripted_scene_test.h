#pragma once

#include "core/net/network.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"

namespace darov {

/// One scene against a server that says only what the test tells it to; nobody is logged in.
class ScriptedSceneTest : public GameTest {
protected:
    ScriptedPeer& open(SceneId scene) {
        ScriptedPeer& peer = launchWithScriptedPeer();
        loadScene(scene);
        untilScene(scene);
        Behaviour dialler;
        const SequenceHandle dialling = dialler.run(Network::Instance().connect(ScriptedPeer::kIp, peer.port()));
        drive().until([&] { return !dialling.running(); }, "the connection");
        // Once more, now that its first request has somewhere to go.
        loadScene(scene);
        drive().wait(0.6);
        return peer;
    }
};

}  // namespace darov
