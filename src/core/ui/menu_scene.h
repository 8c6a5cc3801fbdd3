#pragma once

#include "core/ui/pop_up.h"
#include "core/ui/scene_notices.h"
#include "core/ui/ticker.h"
#include "platform/host/behaviour.h"

namespace darov {

/// What the scenes from the lobby on have in common, the table apart: a background, a layer for pop-ups that the back
/// key closes, the notices and the ticker.
class MenuScene : public Scene {
protected:
    explicit MenuScene(std::string_view background = "bg_wood");

    /// The back key with no pop-up open.
    virtual void onBackWithoutPopUp() = 0;

    /// The view builds into these two.
    const Ref<Node> content;
    const Ref<PopUpLayer> popUps;
    /// Call notices.showHeld() from start().
    SceneNotices notices;
    JackPotInfomation ticker;

private:
    bool onBack() final;
};

}  // namespace darov
