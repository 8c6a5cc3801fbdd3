/*
 * Connects the switches of the settings page to stored preferences and its buttons to web pages.
 * Each switch starts from its stored flag and passes every tap to a function that stores the new
 * state. The web pages share one pop-up, which is created here and closed when the app pauses.
 */
#include "account/settings/game_environment.h"

#include <fmt/core.h>

#include "account/click_to_close.h"
#include "core/services/reminders.h"
#include "core/state/deployment.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "platform/io/http.h"

namespace darov::settings {
namespace {

/// `apply` stores the choice.
void bindSwitch(const Ref<Toggle>& toggle, std::string actionName, prefs::Flag stored, void (*apply)(bool)) {
    // Reads the toggle when tapped, after it has changed, so the function receives the new choice.
    const auto change = [toggle, apply] {
        playButtonSound();
        apply(toggle->isOn());
    };
    toggle.onTap({std::move(actionName), change})->setOn(stored.on());
}

}  // namespace

GameEnvironment::GameEnvironment(const EnvironmentPage& view, const Ref<Node>& popUps)
    : webView(popUps->add<WebPage>()) {
    // This switch sets its flag directly, while the three below go through the reminders service.
    bindSwitch(view.cardOpen, "TouchOpenCardChange", prefs::kAutoCardOpen,
               [](bool on) { prefs::kAutoCardOpen.set(on); });
    bindSwitch(view.push, "TouchPush_OnOff_Change", prefs::kPush, reminders::setPushOn);
    bindSwitch(view.slotReminder, "Touch_SlotPush_OnOff_Change", prefs::kSpinReminder, reminders::setSlotOn);
    bindSwitch(view.jewelReminder, "Touch_JewelCatch_OnOff_Change", prefs::kJewelReminder, reminders::setJewelOn);

    view.aboutGame.onTap(BIND(Go_AboutGame));
    view.terms.onTap(BIND(Go_Terms));
    view.center.onTap(BIND(Go_Center));
    view.notice.onTap(BIND(Go_Notice));
    clickToClose(webView, "CloseWebView");
    // The point goes in after the first digit: a version of 105 reads "1.05".
    view.version->setText("버전 : " + std::to_string(Darov::Instance().GameVersion).insert(1, "."));
}

void GameEnvironment::onPause() {
    webView->close();
}

void GameEnvironment::Go_Center() {
    const User& user = User::Instance();
    // Encoded because a nickname may hold spaces, Korean letters or an "&", which would otherwise
    // break the query apart.
    ShowWebView(fmt::format("/zarvekdarov/main.jsp?nickname={}&id={}&gid={}", percentEncode(user.nickname),
                            percentEncode(user.id), percentEncode(user.google_email)),
                "고객센터");
}

void GameEnvironment::ShowWebView(const std::string& path, std::string title) {
    playButtonSound();
    // The path is appended to the host as it is, so each one begins with its own slash.
    webView->show(std::move(title), Deployment::Instance().webHost + path);
}

}  // namespace darov::settings
