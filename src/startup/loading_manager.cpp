/*
 * Runs the loading scene and passes control between the login, the first-run steps, the nickname,
 * the adult check and the warnings. start chooses the way in: a lost connection, a returning
 * player or a first run. Later steps arrive as calls on this object, which ParseCode reaches
 * through loadingController. Calls that bring up a pop-up hide the indicator first, and a closed
 * warning comes back by its number to continueAfterWarning.
 */
#include "startup/loading_manager.h"

#include "core/replies/parse_code.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "platform/device/browser.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"
#include "startup/banner_prefetch.h"

namespace darov {
namespace {

// False until LoginSuccess sets it, and true from then on, whatever the key's wording suggests.
// Another key would send returning players through the terms again.
constexpr prefs::Flag kHasLoggedIn{"IsFirstLogin1", false};
constexpr const char* kGamesServiceAppId = "com.google.android.gms";

void openStorePage(const std::string& url) {
    host().devices().browser().open(url);
}

}  // namespace

LoadingManager::LoadingManager()
    : title_(host().stage()),
      login_(*this, title_),
      firstRun_(popUps, *this, login_),
      nickname_(popUps, login_),
      verification_(popUps, login_),
      warnings_(popUps, [this](int number) { continueAfterWarning(number); }) {}

void LoadingManager::start() {
    if (host().platform() == Platform::Desktop) User::Instance().id = host().options().account;
    ParseCode::Instance().loadingController = this;

    if (User::Instance().NotConnectServer) {
        title_.setBGSound();
        login_.CheckNotConnectServer();
    } else {
        run(getBannerCount());
        run(loadImage_1());
        // The music starts here only for a returning player; on a first run it waits for
        // LoginSuccess.
        if (kHasLoggedIn.on()) {
            login_.CheckGoogleLogin();
            title_.setBGSound();
        } else {
            firstRun_.ShowTermPopUp();
        }
    }
    title_.ShowEyes();
}

void LoadingManager::stopWaiting() {
    login_.stopWatchdog();
    title_.disarmIndicator();
}

void LoadingManager::LoginSuccess() {
    // Has to be tested before the flag is set below, or the first login would never start the
    // music.
    if (!kHasLoggedIn.on()) title_.setBGSound();
    login_.isLogin = true;
    kHasLoggedIn.set(true);
    // With a notice to show, the zoom waits until continueAfterWarning is called for it.
    if (Darov::Instance().Notice.empty()) return title_.startCameraZoomIn();
    ShowWarningPopUp(kWarningNotice);
}

void LoadingManager::LackNickname() {
    title_.hideIndicator();
    nickname_.LackNickname();
}

void LoadingManager::showAdultPopUp() {
    title_.hideIndicator();
    verification_.showAdultPopUp();
}

void LoadingManager::ShowWarningPopUp(int number) {
    title_.hideIndicator();
    warnings_.ShowWarningPopUp(number);
}

void LoadingManager::showShowWarningPopUp_Time(int number) {
    title_.hideIndicator();
    warnings_.showShowWarningPopUp_Time(number);
}

void LoadingManager::Reveice_1111(const std::string& time_text) {
    // Stored before the warning is opened, so that the time is there for it to use.
    warnings_.time_text = time_text;
    ShowWarningPopUp(kWarningMaintenance);
}

void LoadingManager::continueAfterWarning(int number) {
    switch (number) {
        case kWarningTermsRefused: return firstRun_.ShowTermPopUp();
        case kWarningUpdate: return openStorePage(Darov::Instance().market_url);
        case kWarningServicesUpdate:
            return openStorePage(Deployment::Instance().googleMarketPrefix + kGamesServiceAppId);
        case kWarningNicknameTaken: return nickname_.askAgain();
        // Cleared so that another LoginSuccess goes straight to the zoom and does not show the
        // same notice twice.
        case kWarningNotice: Darov::Instance().Notice.clear(); return title_.startCameraZoomIn();
        // The remaining warnings have no next step in this scene.
        default: return;
    }
}

}  // namespace darov
