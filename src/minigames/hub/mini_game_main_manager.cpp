/*
 * Wires the posters to their games and lets one departure through at a time. Card opening,
 * roulette and the way back load a scene at once, while the other two games send a request first.
 * The jewel mine is loaded by the success callback.
 */
#include "minigames/hub/mini_game_main_manager.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"

namespace darov {

MiniGameMainManager::MiniGameMainManager() : MenuScene("bg_night"), view_(buildHub(content)) {
    view_.bar.back.onTap(BIND(GoBack));
    view_.cardOpen.onTap(BIND(GoDDangGame));
    view_.roulette.onTap(BIND(GoRoulette));
    view_.gwangSelect.onTap(BIND(GoCardSelectGame));
    view_.jewelMining.onTap(BIND(GoJewelCatchGame));
}

void MiniGameMainManager::start() {
    ParseCode::Instance().mini_game_main = this;
    notices.showHeld();
    view_.Jewel_Event_Sprite->show(Darov::Instance().IsJewel_Event);
    view_.Roulette_Event_Sprite->show(Darov::Instance().IsRoulette_Event);
    send(MakeCode::sendCode_Zero());
    playSceneMusic(SceneMusic::MiniGame);
}

// Reads and clears the flag in one step, so a second tap gets false and makes no sound. A refused
// entry to the jewel mine sets the flag again, which keeps the hub usable.
bool MiniGameMainManager::depart() {
    if (!std::exchange(channel_touch, false)) return false;
    playButtonSound();
    return true;
}

void MiniGameMainManager::GoDDangGame() {
    if (depart()) loadScene(SceneId::CardOpen);
}

void MiniGameMainManager::GoRoulette() {
    if (depart()) loadScene(SceneId::Roulette);
}

void MiniGameMainManager::GoCardSelectGame() {
    if (depart()) send(MakeCode::RequestSadariResult());
}

void MiniGameMainManager::GoJewelCatchGame() {
    if (depart()) send(MakeCode::RequestEnterJewelGame());
}

void MiniGameMainManager::GoBack() {
    if (depart()) loadScene(SceneId::Lobby);
}

void MiniGameMainManager::SuccessGoJewelCatching() {
    loadScene(SceneId::JewelMining);
}

}  // namespace darov
