#pragma once

#include <string>

#include "core/state/scenes.h"

// Quick ways into the game for tests, fuzzers and the benchmark, where tapping the way there is not the point.
namespace darov {

class Driver;

/// Logs in afresh from wherever the game is, without the start-up scenes and the daily notices, and ends in the lobby.
void logIn(Driver& drive);

/// From the lobby: sends the request that opens the scene, or loads it when it needs none.
void openScene(Driver& drive, SceneId scene, const std::string& channel = "twoCard_2");

/// The scenes of a signed-in player.
inline constexpr std::array kSignedInScenes{
    SceneId::Lobby,       SceneId::Table,    SceneId::RoomList, SceneId::Jackpot,     SceneId::MyRoom,
    SceneId::Shop,        SceneId::Roulette, SceneId::Settings, SceneId::GwangSelect, SceneId::MiniGameHub,
    SceneId::JewelMining, SceneId::CardOpen, SceneId::Friends,
};

}  // namespace darov
