#include "table/room/leaving.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/scenes.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr const char* kSendReady = "sendReady";
constexpr int kReconnectTries = 20;

}  // namespace

Leaving::Leaving(Table& owner)
    : TableFeature(owner), isSendExit_(std::exchange(GameRoom::Instance().isLeaveCrossingChange, false)) {
    table.view.exitButtonSprite.onTap(BIND(exitButton));
    table.view.changeRoomButtonObj.onTap(BIND(changeRoomButton));
    setRoomChangeButton(false);
}

void Leaving::start() {
    if (table.ChannelNum == kUserRoomChannel) {
        table.view.changeRoomButtonObj->hide();
        table.view.rateChangeButton->position = table.view.changeRoomButtonObj->position;
    }
    sendReadyAfter(3);
    after(1, [this] { setRoomChangeButton(true); });
}

void Leaving::sendReadyAfter(float seconds) {
    if (my.isGameRoom) after(kSendReady, seconds, [this] { sendReady(); });
}

bool Leaving::readyPending() const {
    return running(kSendReady);
}

void Leaving::sendReady() {
    // A player on the way out asks for no further hand here, also while the answer is on its way. A refused change
    // of tables ends that way out, and the ready request is owed then.
    if (isSendExit_) {
        isReadyOwed_ = true;
        return;
    }
    // Still in a hand, the player leaves once it is over.
    if (mustLeave(room, my, table.notices.isShowTimePopUp())) return isCanExit ? leave() : reserveExit(true);
    // The end of the hand sees to a reserved exit, unless the hand ended while the table was paused.
    if (isExitReserve_ && !room.isPlaying) return leave();
    // Not enough to play on with: the end of the hand takes the player out.
    if (my.isFreeCharge && rechargeEndsStay(table.ChannelNum)) return;
    send(MakeCode::sendReady());
}

void Leaving::exitButton() {
    if (gaveUpOnServer_) return loadScene(SceneId::Splash);
    if (isExitReserve_ || !isCanExit) return reserveExit(!isExitReserve_);
    leave();
}

void Leaving::reserveExit(bool reserved) {
    isExitReserve_ = reserved;
    table.view.exitButtonSprite->setSprite(reserved ? "ingame_btn_exit_re" : "ingame_btn_exit");
}

void Leaving::leave() {
    if (!my.isGameRoom || std::exchange(isSendExit_, true)) return;
    room.isLeaveCrossingChange = isChangeAsked_;
    send(MakeCode::sendRoomOut());
}

void Leaving::leaveIfDue() {
    if (isExitReserve_ || my.forceOut) leave();
}

void Leaving::leaveAfterRecharge() {
    // At once, because a reserved exit may get there first and the lobby must still explain.
    my.isFreeChargeButNotEnoughMoney = true;
    after(1, [this] { leave(); });
}

Sequence Leaving::leaveAfterFold(int timeOuts) {
    if (timeOuts > 1) {
        table.notices.showPopUp("계속된 시간 지연으로 인하여 방에서 퇴장합니다.");
        co_await wait(2);
        leave();
    }
    leaveIfDue();
    if (timeOuts > 0) reserveExit(true);
}

void Leaving::roomOutSound(std::int64_t asset) {
    room.isLeaveCrossingChange = false;
    stop(kSendReady);
    table.sound.playSound("sound_userOut");
    after(0.6, [asset] { ParseCode::Instance().roomOut2(asset); });
}

void Leaving::changeRoomButton() {
    if (!isCanExit) return table.notices.showPopUp("게임중에는 이동하실 수 없습니다.");
    if (isSendExit_ || !isRoomChangeButtonTouchable_) return;
    if (const auto refusal = roomChangeRefusal(table.ChannelNum, my); !refusal.empty()) {
        return table.notices.showPopUp(std::string(refusal));
    }
    setRoomChangeButton(false);
    isChangeAsked_ = true;
    send(MakeCode::sendRoomChange());
}

void Leaving::setRoomChangeButton(bool touchable) {
    isRoomChangeButtonTouchable_ = touchable;
    table.view.changeRoomButtonObj->brightness = touchable ? 1 : 0.5f;
}

void Leaving::changeRoomFailed() {
    isChangeAsked_ = room.isLeaveCrossingChange = false;
    // The server drops a leave request that crossed its refusal.
    if (std::exchange(isSendExit_, false) && std::exchange(isReadyOwed_, false)) sendReady();
    setRoomChangeButton(true);
    table.notices.showPopUp("이동가능한 방이 없습니다.");
}

Sequence Leaving::ShowNetWorkClosePopUp_Co() {
    Network& network = Network::Instance();
    network.CloseNetWork();
    room.isLeaveCrossingChange = false;
    for (int tries = 0; !network.isConnected(); ++tries) {
        co_await wait(2);
        if (tries == kReconnectTries) {
            table.notices.showPopUp("네트워크에 연결할 수 없습니다.\n나중에 다시 시도해 주세요.", true);
            gaveUpOnServer_ = true;
            break;
        }
        network.RequestLogin();
        co_await network.connectEnded();
    }
}

}  // namespace darov::table
