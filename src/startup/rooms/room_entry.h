#pragma once

#include "startup/rooms/room_desk.h"
#include "startup/rooms/room_pop_ups_view.h"

namespace darov {

/// The way into a listed room, by password if it is locked.
class RoomEntry {
public:
    RoomEntry(RoomDesk& desk, const Ref<PopUpLayer>& popUps);
    RoomEntry(const RoomEntry&) = delete;

    void enter(const RoomListData& room);

private:
    void ShowPassWordPopUp();
    void SendPassWordRoomGo();
    void ClosePassWordPopUp();
    void keyboardMoved(bool up);

    RoomDesk& desk_;
    PasswordView view_;
    /// The room whose password is being asked for.
    std::string temp_hash;
    std::string temp_channel;
};

}  // namespace darov
