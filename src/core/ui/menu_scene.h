#pragma once

#include "core/ui/pop_up_scene.h"
#include "core/ui/scene_notices.h"
#include "core/ui/ticker.h"

namespace darov {

/// What the scenes from the lobby on have in common, the table apart: a background, the pop-up layer, the notices and
/// the ticker.
class MenuScene : public PopUpScene {
protected:
    explicit MenuScene(std::string_view background = "bg_wood");

    void onBackWithoutPopUp() override = 0;

    /// The view builds into this and popUps.
    const Ref<Node> content;
    /// Call notices.showHeld() from start().
    SceneNotices notices;
    JackPotInfomation ticker;
};

}  // namespace darov
