#pragma once

#include "core/ui/menu_scene.h"
#include "minigames/shared/game_frame.h"

namespace darov {

/// A game that is entered from the hub and leads back to it.
class MiniGameScene : public MenuScene {
protected:
    using MenuScene::MenuScene;

    /// For start(): the keep-alive, the notices that were held, the rotating hints, and the back button and key.
    void beginGame(const GameFrame& frame, std::vector<std::string> hints);
    virtual void ClickBack();

private:
    void onBackWithoutPopUp() final;

    /// The back key is served; not at once, or the key press that led here could lead straight out.
    bool isUpdate = false;
};

}  // namespace darov
