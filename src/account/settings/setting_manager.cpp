/*
 * Builds the settings scene, hands each tab's widgets to the part that runs them and saves the
 * staged changes on the way out. The back button, the back key and the wallet shortcuts all pass
 * through saveOnLeaving first. A new way out must do the same, or the voice chosen on this visit
 * is not sent.
 */
#include "account/settings/setting_manager.h"

#include "account/click_to_close.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/scenes.h"

namespace darov {

using namespace settings;

SettingManager::SettingManager()
    : view_(buildSettingsView(content)),
      message_(popUps->add<MessagePopUp>()),
      sound_(view_.Sound_Tab),
      buttons_(view_.GameScreen_Tab),
      environment_(view_.GameEnvironment_Tab, popUps),
      purchaseLimit_(view_.Max_Purchase_Tab, popUps, message_),
      lossLimit_(view_.Limit_Tab, popUps, message_),
      selfExclusion_(view_.Limit_Tab.excludeSelf, popUps) {
    ParseCode::Instance().settingController = this;
    // The tabs stand right under the top bar, and nothing under the panel.
    ticker.moveToBottom();
    constexpr std::array kTabActions{"SelectSound", "SelectBackGround", "SelectGameEnvironment", "Select_Limit",
                                     "SelectMax_Purchase_GameInfo"};
    // Tabs count from 1 and the action names from 0: kPurchaseTab is 5 and takes kTabActions[4].
    for (int tab = kSoundTab; tab <= kPurchaseTab; ++tab)
        view_.tabs->tab(tab).onTap({kTabActions[tab - 1], [this, tab] { selectTab(tab); }});
    // Goes to the strip directly, because selectTab would play the button sound on entry.
    view_.tabs->select(kSoundTab);

    clickToClose(message_, "CloseOneButtonPopUp");
    view_.topBar.back.onTap(BIND(ClickOut_Btn));
    view_.topBar.wallet->beforeShortcut = [this](WalletBar::Shortcut) {
        saveOnLeaving();
        return true;
    };
}

void SettingManager::start() {
    send(MakeCode::sendCode_Zero());
    notices.showHeld();
    // The back key does not reach ClickOut_Btn until this short delay has passed.
    after(0.1, [this] { isUpdate = true; });
}

void SettingManager::onBackWithoutPopUp() {
    if (isUpdate) ClickOut_Btn();
}

void SettingManager::selectTab(int tab) {
    playButtonSound();
    view_.tabs->select(tab);
}

void SettingManager::ClickOut_Btn() {
    playButtonSound();
    saveOnLeaving();
    loadScene(SceneId::Lobby);
}

void SettingManager::saveOnLeaving() {
    buttons_.saveButton();
    sound_.sendChangedVoice();
}

}  // namespace darov
