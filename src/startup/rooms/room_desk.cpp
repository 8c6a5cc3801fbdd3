/*
 * Polls the room list and guards requests for a room. request() takes the lock and stops the poll;
 * release() gives both back, either directly or through refuse(), which also shows the reason.
 * Three pop-ups carry the messages: an ordinary one, one for refusals marked to go on top, and one
 * with a countdown.
 */
#include "startup/rooms/room_desk.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/sound/sound.h"
#include "core/ui/timed_text.h"

namespace darov {
namespace {

constexpr const char* kPoll = "RequestRoomListAlways";

Ref<MessagePopUp> addMessage(const Ref<PopUpLayer>& popUps, std::string closer, const MessageStyle& style) {
    const auto popUp = popUps->add<MessagePopUp>(style);
    popUp->onClose({std::move(closer), [popUp] {
                        playButtonSound();
                        popUp->close();
                    }});
    return popUp;
}

}  // namespace

RoomDesk::RoomDesk(const Ref<PopUpLayer>& popUps)
    : OneButtonPopUp(addMessage(popUps, "CloseOneButtonPopUp", {.size = {660, 340}})),
      OneButtonPopUp_Top(addMessage(popUps, "CloseOneButtonPopUp_Top", {})),
      OneButtonPopUPWithTime(addMessage(popUps, "CloseOneButtonPopUPWithTime", {.footnote = true})) {}

void RoomDesk::startPoll() {
    // Guarded by name, so release() may call this whether or not the poll was stopped.
    if (!running(kPoll)) run(kPoll, RequestRoomListAlways());
}

void RoomDesk::stopPoll() {
    stop(kPoll);
}

Sequence RoomDesk::RequestRoomListAlways() {
    // Requests go out 1, 3, 5 and so on seconds after the start, each without waiting for the
    // reply to the last.
    co_await wait(1);
    for (;;) {
        send(MakeCode::RequestRoomList());
        co_await wait(2);
    }
}

bool RoomDesk::refusesForShutdown() {
    if (!Darov::Instance().ServerOutOhMyGod) return false;
    OneButtonPopUp->show("생성제한", "서버 점검 공지중에는 입장할 수 없습니다.\n이용에 불편을 드려 죄송합니다.");
    return true;
}

void RoomDesk::request(const std::string& text, bool keepBlanks) {
    // One may have been announced while the player typed a password or a name.
    if (refusesForShutdown()) return;
    // Locked before sending, and with the poll stopped the list is no longer asked for while the
    // outcome is open.
    serching_room_ = true;
    stopPoll();
    Network::Instance().SendJson(text, keepBlanks);
}

void RoomDesk::release() {
    serching_room_ = false;
    startPoll();
}

void RoomDesk::refuse(RoomRefusal refusal) {
    const auto text = refusalText(refusal, User::Instance());
    if (!text) return;
    // Released before the message is shown, so the player can try again once it is closed. For a
    // refusal found on the device, where no request was sent, this changes nothing.
    release();
    if (refusal == RoomRefusal::LossLimit) return FailChannelIn_Self(*text);
    (text->onTop ? OneButtonPopUp_Top : OneButtonPopUp)->show(text->title, text->message);
}

void RoomDesk::FailChannelIn_Self(RefusalText text) {
    const double secondsLeft = secondsUntil(User::Instance().block_time_daylost);
    // If the block has already run out there is nothing to count, and no pop-up appears.
    if (secondsLeft <= 0) return;
    const auto showTime = [label = OneButtonPopUPWithTime->footnote](std::int64_t left) {
        label->setText("[b]" + remainingTimeText(left));
    };
    // Rounded to whole seconds: 89.6 left starts the count at 90. Restarting by name drops the
    // count of an earlier refusal.
    restart("SetTimeRemainToLogin", countDown(std::llround(secondsLeft), showTime));
    OneButtonPopUPWithTime->show(std::move(text.title), std::move(text.message));
}

}  // namespace darov
