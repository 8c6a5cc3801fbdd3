#include "table/game_manager.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/sound/sound_managers.h"
#include "core/state/all_object.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov {
namespace {

constexpr const char* kSnapshotRequests = "requestRoomState";

/// The room and the player's record outlive tables, and an entry does not overwrite all that the last one left in them.
void forgetLastTable() {
    User& my = User::Instance();
    my.jackpotAsset = my.bettingMoney = my.drawJoinAsset = 0;
    my.bettingState = table::kNotActed;
    my.isFreeCharge = my.isFreeChargeButNotEnoughMoney = my.isBetting = my.isNextDrawJoin = false;

    GameRoom& room = GameRoom::Instance();
    room.isGovermentLimit = room.isJackpot = false;
    room.callMoney = 0;
}

}  // namespace

GameManager::GameManager() : table_(std::make_unique<table::Table>(host().stage())) {}

GameManager::~GameManager() = default;

void GameManager::start() {
    const GameRoom& room = GameRoom::Instance();
    AllObject::Instance().GM = this;
    ParseCode::Instance().notices = this;
    run(sendZero());
    BG_Manager::Instance().StopBGSound();
    table_->sound.playSound("sound_comeInUser");

    forgetLastTable();
    table_->hand.gameName = room.gameName;
    table_->snapshot.setRoomState();
    run(roomMake());

    table_->ChannelNum = Darov::Instance().channelNumber();
    showBackground(table_->view, table_->ChannelNum);
    table_->chat.showCornerButtons();
    table_->leaving.start();
    after(2, [this] { table_->sound.playBGM(table_->ChannelNum); });
    send(MakeCode::RequestGameRoomJackpotInfo());

    if (room.drawGame) table_->notices.showTimedPopUp("무승부 경기가 진행중입니다", 3);
    if (Darov::Instance().ServerOutOhMyGod) ShowServer_Out_Panel();
}

Sequence GameManager::roomMake() {
    co_await wait(1);
    ParseCode::Instance().isGameRoomMaking = false;
    table_->sound.playVoice(table::oneOf("/etc/roomin", 2, host().random()), User::Instance().seat);
}

Sequence GameManager::sendZero() {
    for (;;) {
        send(MakeCode::sendZero());
        co_await wait(5);
    }
}

void GameManager::onPause() {
    table_->handEnd.pause();
    send(MakeCode::RequestStopJson());
}

void GameManager::onResume() {
    send(MakeCode::RequestStartJson());
    restart(kSnapshotRequests, requestRoomState());
    if (Darov::Instance().ServerOutOhMyGod) ShowServer_Out_Panel();
}

bool GameManager::onBack() {
    // Only the corner's pop-ups close this way: the table is left with its exit button, never by a stray key.
    return table_->chat.removeEmoticonPop() || table_->kickVote.removeKickopup();
}

Sequence GameManager::requestRoomState() {
    for (;;) {
        send(MakeCode::RequestRoomState());
        co_await wait(2);
    }
}

void GameManager::snapshotArrived() {
    stop(kSnapshotRequests);
}

bool GameManager::isHiddenTime() const {
    return table_->hand.isHiddenTime;
}

void GameManager::setScreen() {
    // Not on entering: a table is always entered free to leave. A hand that is over holds nobody.
    table_->leaving.isCanExit = !table::isInHand(&User::Instance()) || GameRoom::Instance().roomState == kRoomHandOver;
    table_->snapshot.setRoomState();
}

void GameManager::userIn(int seat) {
    table_->seats.userIn(seat);
}

void GameManager::userOut(int seat) {
    table_->seats.userOut(seat);
}

void GameManager::showUserInfo(int seat) {
    table_->notices.showUserInfo(*GameRoom::Instance().users[seat]);
}

void GameManager::setGameName(const std::string& gameName) {
    table_->hand.gameName = gameName;
}

void GameManager::gamestart() {
    table_->deal.gamestart();
}

void GameManager::getCard() {
    table_->deal.getCard();
}

void GameManager::changeCardSelectMark(int seat) {
    table_->seats.changeCardSelectMark(seat);
}

void GameManager::setOtherOpenCard() {
    table_->openCardPick.setOtherOpenCard();
}

void GameManager::showBetting(int seat, std::int64_t betMoney) {
    table_->bets.showBetting(*GameRoom::Instance().users[seat], betMoney);
}

void GameManager::showResultCardSelectAfter(float delay, float remainTime) {
    table_->finalPair.showAfter(delay, remainTime);
}

void GameManager::showResult() {
    table_->showdown.showResult();
}

void GameManager::showUserRegameJoin(int seat, bool join) {
    table_->regame.showAnswer(*GameRoom::Instance().users[seat], join);
}

void GameManager::showChat(int seat, int chat) {
    table_->chat.showChat(seat, chat);
}

void GameManager::showKickAgreePopup(int seat) {
    table_->kickVote.showKickAgreePopup(*GameRoom::Instance().users[seat]);
}

void GameManager::showKickReserveSprite(int seat) {
    table_->seats.showKickReserveSprite(seat);
}

void GameManager::showPopUp(const std::string& text, bool isForever) {
    table_->notices.showPopUp(text, isForever);
}

void GameManager::showJackpotMoney() {
    table_->jackpot.showJackpotMoney();
}

void GameManager::showJackpotOther(std::int64_t money, const std::string& gameName, const std::string& nickName) {
    table_->jackpot.showJackpotOther(money, gameName, nickName);
}

void GameManager::changeRoomFailed() {
    table_->leaving.changeRoomFailed();
}

void GameManager::roomOutSound(std::int64_t asset) {
    table_->leaving.roomOutSound(asset);
}

void GameManager::ShowServer_Out_Panel() {
    table_->notices.showShutDownPopUp();
}

void GameManager::ShowPersonalNotice() {
    table_->notices.showTimedPopUp(Darov::Instance().personal_notice_msg, 10);
}

void GameManager::ShowNetWorkClosePopUp() {
    table_->leaving.reconnect();
}

}  // namespace darov
