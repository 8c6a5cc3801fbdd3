#pragma once

#include "core/screens/mini_game_screens.h"
#include "core/ui/menu_scene.h"
#include "minigames/hub/hub_view.h"

namespace darov {

/// The choice of mini-game.
class MiniGameMainManager : public MenuScene, public MiniGameHubScreen {
public:
    MiniGameMainManager();

    void SuccessGoJewelCatching() override;
    void FailGoJewelCatching() override { channel_touch = true; }

private:
    void start() override;
    void onBackWithoutPopUp() override { GoBack(); }

    /// Only the first of several taps gets to leave.
    bool depart();
    void GoDDangGame();
    void GoRoulette();
    void GoCardSelectGame();
    void GoJewelCatchGame();
    void GoBack();

    HubView view_;
    bool channel_touch = true;
};

}  // namespace darov
