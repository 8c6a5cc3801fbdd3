#pragma once

#include "startup/rooms/room_desk.h"
#include "startup/rooms/room_pop_ups_view.h"

namespace darov {

/// The panel in which the player makes a room of their own.
class RoomCreation {
public:
    RoomCreation(RoomDesk& desk, const Ref<PopUpLayer>& popUps, const Ref<Button>& createButton);
    RoomCreation(const RoomCreation&) = delete;

private:
    void OpenMakeRoomPanel();
    void SendCreateRoom();
    void CloseMakeRoomPanel();

    RoomDesk& desk_;
    MakeRoomView view_;
};

}  // namespace darov
