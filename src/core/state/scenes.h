#pragma once

#include <array>
#include <string_view>

namespace darov {

/// A scene by its build index.
enum class SceneId {
    None = -1,
    Splash,
    SignIn,
    Loading,
    Lobby,
    Table,
    RoomList,
    Jackpot,
    MyRoom,
    Shop,
    Roulette,
    Settings,
    GwangSelect,
    MiniGameHub,
    JewelMining,
    CardOpen,
    Friends,
};

/// By build index, which is the order in which the host must be given the scenes.
inline constexpr std::array<std::string_view, 16> kSceneNames{
    "IntroScene",        "Intro_2_Scene",         "LoadingScene",     "MainScene",
    "GameScene",         "ChoiceChannelScene",    "JackpotScene",     "MyRoomScene",
    "ShopScene",         "RouletteScene",         "SettingScene",     "SadariScene",
    "MiniGameMainScene", "MiniGameJewelCatching", "MiniGameCardOpen", "FriendScene",
};

/// Empty for SceneId::None.
std::string_view sceneName(SceneId scene);

SceneId activeScene();
/// Takes effect before the next frame.
void loadScene(SceneId scene);

}  // namespace darov
