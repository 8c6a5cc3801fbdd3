#pragma once

#include "core/ui/pop_up.h"
#include "platform/host/behaviour.h"
#include "startup/rooms/room_rules.h"

namespace darov {

/// The room list's dealings with the server: it polls the list, lets one request for a room through at a time, and
/// tells the player of a refusal.
class RoomDesk : public Behaviour {
public:
    explicit RoomDesk(const Ref<PopUpLayer>& popUps);

    /// Does nothing while the poll runs.
    void startPoll();
    void stopPoll();

    /// Shows why, if a shutdown has been announced.
    bool refusesForShutdown();
    /// Sends a request to enter or make a room, and holds the lock and the poll until the outcome. No table can be
    /// entered while a shutdown is announced.
    void request(const std::string& text, bool keepBlanks = false);
    void refuse(RoomRefusal refusal);
    /// The request has failed.
    void release();

    bool serching_room() const { return serching_room_; }

private:
    Sequence RequestRoomListAlways();
    void FailChannelIn_Self(RefusalText text);

    Ref<MessagePopUp> OneButtonPopUp;
    Ref<MessagePopUp> OneButtonPopUp_Top;
    Ref<MessagePopUp> OneButtonPopUPWithTime;
    bool serching_room_ = false;
};

}  // namespace darov
