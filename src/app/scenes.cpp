#include "app/scenes.h"

#include "platform/host/host.h"

namespace darov {
namespace {

template <class Controller>
std::unique_ptr<Scene> make() {
    return std::make_unique<Controller>();
}

}  // namespace

void addScenes(Host& host) {
    host.addScene("IntroScene", make<Scene>);

    host.addScene("Intro_2_Scene", make<Scene>);

    host.addScene("LoadingScene", make<Scene>);

    host.addScene("MainScene", make<Scene>);

    host.addScene("GameScene", make<Scene>);

    host.addScene("ChoiceChannelScene", make<Scene>);

    host.addScene("JackpotScene", make<Scene>);

    host.addScene("MyRoomScene", make<Scene>);

    host.addScene("ShopScene", make<Scene>);

    host.addScene("RouletteScene", make<Scene>);

    host.addScene("SettingScene", make<Scene>);

    host.addScene("SadariScene", make<Scene>);

    host.addScene("MiniGameMainScene", make<Scene>);

    host.addScene("MiniGameJewelCatching", make<Scene>);

    host.addScene("MiniGameCardOpen", make<Scene>);

    host.addScene("FriendScene", make<Scene>);
}

}  // namespace darov
