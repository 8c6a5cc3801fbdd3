/*
 * Registers one factory for each scene name, so that a controller is built when its factory is
 * called and not at registration. The order of the calls matters: Network casts the host's scene
 * index to SceneId and compares it with SceneId::Lobby and SceneId::Table, so this list and that
 * enum must agree.
 */
#include "app/scenes.h"

#include "account/my_room/my_room_manager.h"
#include "account/settings/setting_manager.h"
#include "account/shop/shop_manager.h"
#include "lobby/friend_scene.h"
#include "lobby/main_controller.h"
#include "minigames/card_open/select_ddang_manager.h"
#include "minigames/gwang_select/sadari_manager.h"
#include "minigames/hub/mini_game_main_manager.h"
#include "minigames/jackpot/jackpot_manager.h"
#include "minigames/jewel_mine/jewel_catch_manager.h"
#include "minigames/roulette/roulette_manager.h"
#include "platform/host/host.h"
#include "startup/intro_2_controller.h"
#include "startup/intro_controller.h"
#include "startup/loading_manager.h"
#include "startup/rooms/choice_channel_manager.h"
#include "table/game_manager.h"

namespace darov {
namespace {

// Gives each controller type a plain function to hand to addScene. Controller must derive from
// Scene and have a default constructor.
template <class Controller>
std::unique_ptr<Scene> make() {
    return std::make_unique<Controller>();
}

}  // namespace

// A scene put in the middle shifts the index of those after it.
void addScenes(Host& host) {
    host.addScene("IntroScene", make<IntroController>);
    host.addScene("Intro_2_Scene", make<Intro_2_Controller>);
    host.addScene("LoadingScene", make<LoadingManager>);
    host.addScene("MainScene", make<MainController>);
    host.addScene("GameScene", make<GameManager>);
    host.addScene("ChoiceChannelScene", make<ChoiceChannelManager>);
    host.addScene("JackpotScene", make<JackpotManager>);
    host.addScene("MyRoomScene", make<MyRoomManager>);
    host.addScene("ShopScene", make<ShopManager>);
    host.addScene("RouletteScene", make<RouletteManager>);
    host.addScene("SettingScene", make<SettingManager>);
    host.addScene("SadariScene", make<SadariManager>);
    host.addScene("MiniGameMainScene", make<MiniGameMainManager>);
    host.addScene("MiniGameJewelCatching", make<JewelCatchManager>);
    host.addScene("MiniGameCardOpen", make<SelectDDangManager>);
    host.addScene("FriendScene", make<FriendScene>);
}

}  // namespace darov
