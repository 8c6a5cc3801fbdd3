/*
 * Builds a fixed screen with a message and two buttons, the top bar's back button and one in the
 * panel, which share a handler that loads the lobby.
 */
#include "lobby/friend_scene.h"

#include "core/state/scenes.h"
#include "core/ui/effects.h"
#include "core/ui/top_bar.h"

namespace darov {

FriendScene::FriendScene() {
    addTopBar(content, "친구").back.onTap(BIND(GoMainScene));
    content->add<Particles>(effects::petals())->play();

    const auto panel = content->add<Sprite>("panel_dark").sized(780, 500).at(0, -44);
    panel->add<Sprite>("main_img_friends").at(0, 102);
    panel->add<Label>("아직 등록된 친구가 없습니다.", style::strong(32, palette::kGold)).at(0, -44);
    panel->add<Label>("로비의 친구방에서 방을 만들어 함께 즐겨 보세요.", style::body(24)).at(0, -94);
    addButton(panel, "로비로 가기", ButtonLook::Gold, {240, 64}).at(0, -178).onTap(BIND(GoMainScene));
}

// The back key ends up here too when no pop-up is open.
void FriendScene::GoMainScene() {
    playButtonSound();
    loadScene(SceneId::Lobby);
}

}  // namespace darov
