/*
 * Takes the player into a listed room. An open room is requested at once; for a locked one the
 * room is remembered, the password is asked for, and the request follows on confirm. Both ways go
 * through RoomDesk, which refuses them during an announced shutdown.
 */
#include "startup/rooms/room_entry.h"

#include "core/net/make_code.h"
#include "core/sound/sound.h"
#include "platform/host/host.h"
#include "platform/scene/markup.h"

namespace darov {
namespace {

/// Where the password pop-up stands with the keyboard up, and down.
constexpr Vec2 moveGo{0, 200};
constexpr Vec2 moveBack{0, 0};

}  // namespace

RoomEntry::RoomEntry(RoomDesk& desk, const Ref<PopUpLayer>& popUps) : desk_(desk), view_(buildPasswordPopUp(popUps)) {
    view_.confirm.onTap(BIND(SendPassWordRoomGo));
    view_.passWordPopUp->onClose(BIND(ClosePassWordPopUp));
    view_.passWord_Input->onSubmit = [this] { SendPassWordRoomGo(); };
    view_.passWord_Input->onFocus = [this](bool focused) { keyboardMoved(focused); };
}

void RoomEntry::enter(const RoomListData& room) {
    // The shutdown comes first because it tells the player why; a request already under way just
    // ignores the tap.
    if (desk_.refusesForShutdown() || desk_.serching_room()) return;
    if (const auto refusal = checkEntry(room, User::Instance())) return desk_.refuse(*refusal);
    if (room.passwordroom == kRoomOpen)
        return desk_.request(MakeCode::GoGameListTouch("", room.hash, room.channel_name));

    // Copies, since the poll goes on while the password is typed and may replace the list that
    // `room` belongs to.
    temp_hash = room.hash;
    temp_channel = room.channel_name;
    ShowPassWordPopUp();
}

void RoomEntry::ShowPassWordPopUp() {
    view_.passWord_Input->setText("");
    view_.passWord_Explan_Label->setText("[3d455a]*비밀번호는 12자까지 입력 가능합니다.");
    // Put back to its resting place first, as the keyboard may have left it raised.
    view_.passWordPopUp.at(moveBack)->open();
}

void RoomEntry::SendPassWordRoomGo() {
    const std::string password = stripMarkup(view_.passWord_Input->text());
    if (password.empty()) {
        playButtonSound();
        view_.passWord_Input->setText("");
        view_.passWord_Explan_Label->setText("[be0000]*비밀번호를 입력하세요.");
        return;
    }
    // The request comes before the closing, and the pop-up closes even if a shutdown stops the
    // request.
    desk_.request(MakeCode::GoGameListTouch(password, temp_hash, temp_channel));
    ClosePassWordPopUp();
}

void RoomEntry::ClosePassWordPopUp() {
    playButtonSound();
    view_.passWordPopUp->close();
    // Takes the focus off the input, so the keyboard does not stay up without its pop-up.
    host().input().focus({});
}

void RoomEntry::keyboardMoved(bool up) {
    // Closing also drops the focus; without this check that would move the closed pop-up back into
    // place.
    if (view_.passWordPopUp->isIn()) view_.passWordPopUp->moveTo(up ? moveGo : moveBack, 0.1f);
}

}  // namespace darov
