/*
 * Declares the scene that owns the settings widgets and the parts that run them. Server answers
 * come in through the SettingsScreen overrides, which only forward to the limit or exclusion that
 * sent the request.
 */
#pragma once

#include "account/settings/button_arrangement.h"
#include "account/settings/game_environment.h"
#include "account/settings/loss_limit.h"
#include "account/settings/purchase_limit.h"
#include "account/settings/self_exclusion.h"
#include "account/settings/sound_options.h"
#include "core/screens/settings_screen.h"
#include "core/ui/menu_scene.h"

namespace darov {

/// The settings: their five tabs, and the ways out.
class SettingManager : public MenuScene, public SettingsScreen {
public:
    SettingManager();

private:
    void start() override;
    void onBackWithoutPopUp() override;

    void selectTab(int tab);
    void ClickOut_Btn();
    /// The button order and the voice are kept only when the screen is left.
    void saveOnLeaving();

    void SuccessMaxPurchase() override { purchaseLimit_.SuccessMaxPurchase(); }
    void FailMaxPurchase() override { purchaseLimit_.FailMaxPurchase(); }
    void Success_DayLostMoney() override { lossLimit_.Success_DayLostMoney(); }
    void Fail_DayLostMoney() override { lossLimit_.Fail_DayLostMoney(); }
    void Success_SelfLimit() override { selfExclusion_.Success_SelfLimit(); }

    // Must stay ahead of the parts: members are built in the order of declaration, and the parts
    // take their tabs from view_.
    settings::SettingsView view_;
    // Shared by the two limits, which receive it in their constructors, so it has to be declared
    // before them.
    Ref<MessagePopUp> message_;
    settings::SoundOptions sound_;
    settings::ButtonArrangement buttons_;
    settings::GameEnvironment environment_;
    settings::PurchaseLimit purchaseLimit_;
    settings::LossLimit lossLimit_;
    settings::SelfExclusion selfExclusion_;
    // False until the delay in start has passed.
    bool isUpdate = false;
};

}  // namespace darov
