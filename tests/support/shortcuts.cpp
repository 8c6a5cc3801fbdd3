/*
 * Reaches a scene by sending a request or loading it directly, then runs the driver until the
 * scene is there. logIn sets the account and the server address before it sends its request.
 */
#include "support/shortcuts.h"

#include "app/driver.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/user.h"

namespace darov {

void logIn(Driver& drive) {
    User::Instance().id = host().options().account;
    Darov& darov = Darov::Instance();
    darov.login_server_ip = Deployment::Instance().serverIp;
    darov.Login_Server_Port = Deployment::Instance().serverPort;
    darov.Event_Show = true;

    // The game may be in the lobby already, so seeing the lobby proves nothing by itself; the old
    // scene must be gone as well.
    const Weak<Scene> before = host().scene();
    Network::Instance().RequestLogin();
    drive.until([&] { return !before && activeScene() == SceneId::Lobby; }, "the lobby");
}

// Only the table uses the channel given; the room list sets its own, and the lobby case just
// waits. JewelMining goes through the hub, which the inner call opens and waits for.
void openScene(Driver& drive, SceneId scene, const std::string& channel) {
    std::string& current = Darov::Instance().currentChannelName;
    switch (scene) {
        case SceneId::Lobby: break;
        case SceneId::Table: send(MakeCode::RequestChannelGo(current = channel)); break;
        case SceneId::Jackpot: send(MakeCode::RequestJackpotInfo()); break;
        case SceneId::MyRoom: send(MakeCode::RequestMissionAndAchieve()); break;
        case SceneId::Settings: send(MakeCode::SendGoSetting()); break;
        case SceneId::GwangSelect: send(MakeCode::RequestSadariResult()); break;
        case SceneId::JewelMining:
            openScene(drive, SceneId::MiniGameHub);
            send(MakeCode::RequestEnterJewelGame());
            break;
        case SceneId::RoomList: current = "twoCard_6"; [[fallthrough]];
        default: loadScene(scene);
    }
    drive.untilScene(sceneName(scene));
}

}  // namespace darov
