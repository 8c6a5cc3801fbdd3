/*
 * Signs the player out after a question and returns to the sign-in scene. Agreeing stops the
 * music, closes the connection and clears the account's data before the new scene is loaded. The
 * clearing is needed because User and Darov are singletons and outlive the room.
 */
#include "account/my_room/log_out.h"

#include "account/click_to_close.h"
#include "core/net/network.h"
#include "core/sound/sound_managers.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/device/devices.h"
#include "platform/device/sign_in.h"

namespace darov::my_room {
namespace {

/// What the next account's login would not overwrite.
void forgetAccount() {
    User& user = User::Instance();
    user.id.clear();
    user.Adult_Pass = false;
    user.user_grade = kGradeNormal;
    user.vip_remain_day = user.rvip_remain_day = kNoMembership;
    user.vip_count = 0;
    Darov::Instance().my_profile.reset();
}

}  // namespace

LogOut::LogOut(const Room& room, const Ref<Button>& button)
    : room_(room), question_(room.popUps->add<MessagePopUp>(MessageStyle{.ok = "네", .cancel = "아니오"})) {
    button.onTap(BIND(SignOut));
    question_->ok.onTap(BIND(OkayTwoButtonPopUp));
    clickToClose(question_, "CloseTwoButtonPopUp");
}

void LogOut::SignOut() {
    // False while a nickname request awaits its answer, so the connection cannot be closed from
    // here in the middle of it.
    if (!room_.can_popup) return;
    playButtonSound();
    question_->show("로그아웃",
                    "로그아웃 하시겠습니까?\n네를 누르시면 게임이 재시작 되며\n다른 계정을 선택 하실 수 있습니다.");
}

void LogOut::OkayTwoButtonPopUp() {
    playButtonSound();
    GamesSignIn& service = host().devices().signIn();
    // Checked before anything is torn down, so the session stays as it was if nobody is signed in.
    if (!service.authenticated()) return;
    service.signOut();
    BG_Manager::Instance().StopBGSound();
    Network::Instance().CloseNetWork();
    forgetAccount();
    loadScene(SceneId::SignIn);
}

}  // namespace darov::my_room
