#pragma once

#include "account/my_room/nickname_change_view.h"
#include "account/my_room/record_view.h"
#include "account/my_room/room.h"
#include "core/screens/my_room_screen.h"
#include "platform/host/behaviour.h"

namespace darov::my_room {

/// Entry, confirmation, the server's verdict; a name that is taken leads back to the entry.
class NicknameChange : public Behaviour, public NicknameScreen {
public:
    NicknameChange(Room& room, const RecordView& record);

private:
    void ShowNickNamePopUp();
    void showStep(bool confirming, std::string title, std::string explanation);
    void SendNickName();
    void SendToServerChangeNickname();
    void CloseOneButtonPopUp();
    void makeRoomForKeyboard(bool open);

    void SuccessNicknameChange() override;
    void FailNicknameChange() override;
    void FailNicknameChange2() override { setWaiting(false); }
    void setWaiting(bool waiting) { room_.canOut = room_.can_popup = !waiting; }

    Room& room_;
    Ref<Label> nicknameLabel_;
    NicknameChangeView view_;
    /// The last name asked for was taken.
    bool isNicknameChange = false;
};

}  // namespace darov::my_room
