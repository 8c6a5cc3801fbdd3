/*
 * Opens the panel for a new room, checks what was entered, and sends the request through RoomDesk.
 * The name is checked while the panel is still open; what the player may create is checked once it
 * has been put away.
 */
#include "startup/rooms/room_creation.h"

#include <span>

#include "core/net/make_code.h"
#include "core/sound/sound.h"
#include "platform/host/host.h"
#include "platform/host/text.h"
#include "platform/scene/markup.h"

namespace darov {
namespace {

// The sixth is kept with the others but never offered.
constexpr std::array roomname_sample{"오늘도 신명나게 자르벡 다로브", "이것이 자르벡이다 자르벡 다로브",
                                     "오늘도 신나게 다로브 한판",     "역시 자르벡 다로브가 최고야",
                                     "화끈하게 한판 하실 분",         "진짜가 왔다! 자르벡 다로브"};
// Must not exceed the size of roomname_sample, as first<>() takes this many from its front.
constexpr std::size_t kOfferedNames = 5;

}  // namespace

RoomCreation::RoomCreation(RoomDesk& desk, const Ref<PopUpLayer>& popUps, const Ref<Button>& createButton)
    : desk_(desk), view_(buildMakeRoomPanel(popUps)) {
    createButton.onTap(BIND(OpenMakeRoomPanel));
    view_.confirm.onTap(BIND(SendCreateRoom));
    view_.makeRoomPanel->onClose(BIND(CloseMakeRoomPanel));
    for (const auto& choice : {view_.Card_2_Toggle, view_.Card_3_Toggle, view_.Gold_Toggle, view_.StarChip_Toggle})
        choice.onTap({"ButtonSound", playButtonSound});
}

void RoomCreation::OpenMakeRoomPanel() {
    playButtonSound();
    if (desk_.refusesForShutdown()) return;
    // Each opening offers a new random name and clears the password, so nothing typed earlier
    // carries over.
    view_.roomname_Input->setText(host().random().pick(std::span(roomname_sample).first<kOfferedNames>()));
    view_.password_Input->setText("");
    view_.makeRoomPanel->open();
}

void RoomCreation::SendCreateRoom() {
    if (desk_.serching_room()) return;
    playButtonSound();
    // Markup goes first and blanks second, so blanks that stood inside the tags at either end are
    // trimmed too.
    const std::string name(trimmed(stripMarkup(view_.roomname_Input->text())));
    const std::string password = stripMarkup(view_.password_Input->text());
    const bool forGold = view_.Gold_Toggle->isOn();
    // Set before the checks, so a refused attempt changes it as well. With the two-card toggle
    // off, the other channel is taken.
    Darov::Instance().currentChannelName = userRoomChannel(view_.Card_2_Toggle->isOn());

    // A bad name leaves the panel open, to be corrected.
    if (const auto refusal = checkRoomName(name)) return desk_.refuse(*refusal);
    view_.makeRoomPanel->setIn(false);
    if (const auto refusal = checkCreation(forGold, password, User::Instance())) return desk_.refuse(*refusal);
    // The last argument keeps blanks in the message, since a room name may have them between its
    // words.
    desk_.request(MakeCode::RequestMakeGameRoom(name, password, forGold ? kGoldRoom : kStarChipRoom), true);
}

void RoomCreation::CloseMakeRoomPanel() {
    playButtonSound();
    view_.makeRoomPanel->close();
}

}  // namespace darov
