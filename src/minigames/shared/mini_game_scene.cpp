/*
 * Connects a game's frame to the shared services and leads both back button and back key through
 * the virtual ClickBack, so a game that overrides it guards both.
 */
#include "minigames/shared/mini_game_scene.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/scenes.h"
#include "core/ui/timed_text.h"

namespace darov {

void MiniGameScene::beginGame(const GameFrame& frame, std::vector<std::string> hints) {
    frame.back.onTap(BIND(ClickBack));
    send(MakeCode::sendCode_Zero());
    notices.boldEndText = false;
    notices.showHeld();
    ticker.moveToBottom(frame.hint);
    run(ChangeHintLabel(frame.hint, std::move(hints)));
    // Until then onBackWithoutPopUp ignores the key.
    after(0.1, [this] { isUpdate = true; });
}

void MiniGameScene::ClickBack() {
    playButtonSound();
    loadScene(SceneId::MiniGameHub);
}

void MiniGameScene::onBackWithoutPopUp() {
    if (isUpdate) ClickBack();
}

}  // namespace darov
