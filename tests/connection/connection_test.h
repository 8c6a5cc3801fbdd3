/*
 * Joins a client to a scripted peer so that connection tests run without real scenes or a real
 * server. The constructor registers a fake screen for each scene name and points the login address
 * at the peer. Tests then call connectIn() to get a known scene and link, and read lost links from
 * a counter the fakes share.
 */
#pragma once

#include "core/client.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/screens/notice_screen.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/scenes.h"
#include "support/host_test.h"
#include "support/scripted_peer.h"

namespace darov {

/// A client whose scenes are empty but for counting the lost links they are told of.
class ConnectionTest : public HostTest {
protected:
    ConnectionTest() {
        for (const std::string_view name : kSceneNames) {
            host().addScene(std::string(name), [this] { return std::make_unique<FakeScreen>(lossesShown); });
        }
        Darov::Instance().login_server_ip = ScriptedPeer::kIp;
        Darov::Instance().Login_Server_Port = peer.port();
    }

    void enter(SceneId scene) {
        loadScene(scene);
        drive.frame();
    }

    /// Leaves the client in a fresh `scene` with a fresh connection.
    void connectIn(SceneId scene) {
        // Going by way of Loading makes `scene` load anew even when it is already the current one.
        enter(SceneId::Loading);
        Network::Instance().run(Network::Instance().connect(ScriptedPeer::kIp, peer.port()));
        enter(scene);
        // A fatal assertion here ends only this helper, not the test that called it.
        ASSERT_TRUE(Network::Instance().isConnected());
    }

    Client client{Deployment()};
    ScriptedPeer peer;
    int lossesShown = 0;

private:
    class FakeScreen : public Scene, public NoticeScreen {
    public:
        // Each new screen takes over as the receiver of notices, so the latest one built does the
        // counting.
        explicit FakeScreen(int& losses) : losses_(losses) { ParseCode::Instance().notices = this; }

        void ShowServer_Out_Panel() override {}
        void ShowPersonalNotice() override {}
        void ShowNetWorkClosePopUp() override { ++losses_; }

    private:
        // Refers to the fixture's counter, so the total carries over from scene to scene.
        int& losses_;
    };
};

}  // namespace darov
