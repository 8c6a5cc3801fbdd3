/*
 * Shows the shutdown, personal and lost-connection notices from the flags and times held in Darov.
 * The constructor registers this object with ParseCode, and showHeld() later shows whatever the
 * flags already say. Countdown, expiry check and reconnect run as sequences beside the panels.
 */
#include "core/ui/scene_notices.h"

#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/ui/timed_text.h"

namespace darov {
namespace {

constexpr const char* kCountdown = "SetTimeRemain_ServerDown";
constexpr double kReconnectDelay = 4;

}  // namespace

SceneNotices::SceneNotices() : view_(buildSceneNotices(host().stage())) {
    ParseCode::Instance().notices = this;
    view_.closeServerOut.onTap(BIND(closeShutdownPanel));
}

void SceneNotices::showHeld() {
    if (Darov::Instance().ServerOutOhMyGod) ShowServer_Out_Panel();
    if (Darov::Instance().personal_notice) ShowPersonalNotice();
}

void SceneNotices::onResume() {
    if (Darov::Instance().ServerOutOhMyGod) ShowServer_Out_Panel();
}

// Leaving would end the reconnect before it has begun.
bool SceneNotices::onBack() {
    return view_.NetworkPannel->isIn();
}

void SceneNotices::ShowServer_Out_Panel() {
    fire(beforeShutdownPanel);
    if (Darov::Instance().ServerOutTime <= now()) {
        // A countdown still running would write over the closing text.
        stop(kCountdown);
        view_.Server_Out_Time_Label->setText("[b]서버가 종료 됩니다.");
        view_.Server_Out_Panel->moveIn();
        return;
    }
    restart(kCountdown, SetTimeRemain_ServerDown(view_.Server_Out_Time_Label, "[b]",
                                                 boldEndText ? "[b]서버가 종료 됩니다." : "서버가 종료 됩니다."));
    // The panel moves in on the first call only. Later calls, such as those from onResume(), just
    // restart the countdown, so a panel that the player has closed stays closed until the time is
    // up.
    if (!std::exchange(ServerOut_Show, true)) view_.Server_Out_Panel->moveIn();
}

void SceneNotices::closeShutdownPanel() {
    buttonControll_.ButtonSound();
    view_.Server_Out_Panel->moveOut();
}

void SceneNotices::ShowPersonalNotice() {
    Darov& darov = Darov::Instance();
    if (darov.Personal_Notice_EndTime <= now()) {
        // Expired before it could be shown: clearing the flag keeps showHeld() from trying again.
        darov.personal_notice = false;
        return;
    }
    buttonControll_.PlayNotiSound();
    view_.peronal_notice_panel_label->setText(darov.personal_notice_msg);
    view_.peronal_notice_panel->moveIn();
    restart("CheckPersonalNoticeTime", CheckPersonalNoticeTime());
}

Sequence SceneNotices::CheckPersonalNoticeTime() {
    while (Darov::Instance().Personal_Notice_EndTime > now()) co_await wait(1);
    view_.peronal_notice_panel->moveOut();
    Darov::Instance().personal_notice = false;
}

void SceneNotices::ShowNetWorkClosePopUp() {
    view_.NetworkPannel->moveIn();
    // After an announced shutdown the game goes back to the splash scene instead of reconnecting.
    // The exchange clears the flag, so the next scene does not show the shutdown again.
    if (std::exchange(Darov::Instance().ServerOutOhMyGod, false)) return loadScene(SceneId::Splash);
    run(ShowNetWorkClosePopUp_Co());
}

Sequence SceneNotices::ShowNetWorkClosePopUp_Co() {
    fire(beforeReconnect);
    // The old connection is closed first, and the login request follows four seconds later.
    Network::Instance().CloseNetWork();
    co_await wait(kReconnectDelay);
    Network::Instance().RequestLogin();
}

}  // namespace darov
