#pragma once

#include "core/ui/menu_scene.h"

namespace darov {

/// The server keeps no friends, so this only says so and leads back.
class FriendScene : public MenuScene {
public:
    FriendScene();

private:
    void start() override { notices.showHeld(); }
    void onBackWithoutPopUp() override { GoMainScene(); }
    void GoMainScene();
};

}  // namespace darov
