/*
 * Ties the sign-out button to a question; the room it refers to must outlive it.
 */
#pragma once

#include "account/my_room/room.h"

namespace darov::my_room {

class LogOut {
public:
    LogOut(const Room& room, const Ref<Button>& button);

private:
    void SignOut();
    void OkayTwoButtonPopUp();

    const Room& room_;
    Ref<MessagePopUp> question_;
};

}  // namespace darov::my_room
