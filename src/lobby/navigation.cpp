/*
 * Handles the lobby buttons that lead elsewhere, and the badges on them. Buttons that change the
 * scene or ask the server first call takeTouch() and do nothing when it refuses, so a second tap
 * cannot start a second move. The poker and notice buttons skip that check. Some targets load at
 * once, while others only send a request here and leave the rest to the reply.
 */
#include "lobby/navigation.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/services/android_bridge.h"
#include "core/state/day_mark.h"
#include "core/state/deployment.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/device/browser.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"

namespace darov {

LobbyNavigation::LobbyNavigation(LobbyShell& shell, NavigationView view) : shell_(shell), view_(std::move(view)) {
    // The wallet's shortcuts pass the same check as the buttons here. The callback holds this, so
    // the object must stay where it was built; the deleted copy constructor sees to that.
    shell_.wallet->beforeShortcut = [this](WalletBar::Shortcut) { return shell_.takeTouch(); };
    view_.mission.onTap(BIND(TouchToDayMission));
    view_.shop.onTap(BIND(GoShopScene));
    view_.myRoom.onTap(BIND(GoMyRoomScene));
    view_.jackpot.onTap(BIND(GoJackpotScene));
    view_.friends.onTap(BIND(GoFriendScene));
    view_.miniGames.onTap(BIND(GoMiniGameMainScene));
    view_.settings.onTap(BIND(GoSettingScene));
    view_.poker.onTap(BIND(GoZarvekPoker));
    view_.notices.onTap(BIND(showCafeWeb));
}

void LobbyNavigation::showBadges() const {
    const Darov& darov = Darov::Instance();
    // Only ever shows the badge: once it is visible, the end of an event does not hide it here.
    if (darov.IsJewel_Event || darov.IsRoulette_Event) view_.miniGameEvent->show();
    view_.missionNew->show(!kMissionToday.isToday());
    view_.shopSale->show(darov.IsShopSaleEvent);
    // A sale takes precedence, so the two shop badges are not shown together even when both events
    // run.
    view_.shopLimited->show(!darov.IsShopSaleEvent && darov.IsShopLimeEvent);
}

bool LobbyNavigation::takeTouchWithSound() {
    // Asked before the sound, so a refused tap stays silent.
    if (!shell_.takeTouch()) return false;
    playButtonSound();
    return true;
}

void LobbyNavigation::TouchToDayMission() {
    if (!shell_.takeTouch()) return;
    kMissionToday.setToday();
    // Set before sending, because GoMyRoomScene() sends the same request and only this flag tells
    // the two apart.
    Darov::Instance().goMission = true;
    send(MakeCode::RequestMissionAndAchieve());
}

void LobbyNavigation::GoShopScene() {
    if (shell_.takeTouch()) loadScene(SceneId::Shop);
}

void LobbyNavigation::GoMyRoomScene() {
    if (takeTouchWithSound()) send(MakeCode::RequestMissionAndAchieve());
}

void LobbyNavigation::GoJackpotScene() {
    if (takeTouchWithSound()) send(MakeCode::RequestJackpotInfo());
}

void LobbyNavigation::GoFriendScene() {
    if (takeTouchWithSound()) loadScene(SceneId::Friends);
}

void LobbyNavigation::GoMiniGameMainScene() {
    if (takeTouchWithSound()) loadScene(SceneId::MiniGameHub);
}

void LobbyNavigation::GoSettingScene() {
    if (takeTouchWithSound()) send(MakeCode::SendGoSetting());
}

void LobbyNavigation::GoZarvekPoker() {
    playButtonSound();
    // With the app installed it is started directly; otherwise the browser opens the page of the
    // store that this build belongs to.
    if (User::Instance().isZarvekPokerInstalled) return ZarvekAndroidPluginsDarov::Instance().StartZarvekPoker();
    const Deployment& deployment = Deployment::Instance();
    host().devices().browser().open(Darov::Instance().IsGoogle ? deployment.pokerGoogleUrl
                                                               : deployment.pokerOneStoreUrl);
}

void LobbyNavigation::showCafeWeb() {
    playButtonSound();
    shell_.ShowWebView("공지사항", Deployment::Instance().webHost + "/zarvekpoker/inform.html");
}

}  // namespace darov
