#pragma once

#include "account/my_room/avatar_chooser_view.h"
#include "account/my_room/record_view.h"
#include "account/my_room/room.h"
#include "core/screens/my_room_screen.h"
#include "core/services/android_bridge.h"
#include "platform/host/behaviour.h"

namespace darov::my_room {

/// The room's picture of the player, the choice of a built-in avatar and the upload of a photo.
class AvatarChooser : public Behaviour, public MyRoomScreen, public PhotoUploadListener {
public:
    AvatarChooser(Room& room, const RecordView& record);

    /// Shows it at once; the server hears of it when the room is left.
    void stage(int avatar);

private:
    void showStaged();
    void ShowProfileChangePopUp();
    void TouchProfile(int avatar);
    void GetImageFromGallery();
    void GetImageFromCamera() { GetImageFromGallery(); }

    void ShowWaitPannel() override { view_.Wait_Panel->open(); }
    void CloseWaitPannel() override { view_.Wait_Panel->close(); }
    void Permission_Photo_Fail() override { view_.OneButtonPopUp_Permission->open(); }
    void SuccessProfileChange() override;

    Room& room_;
    Ref<Sprite> picture_;
    AvatarChooserView view_;
};

}  // namespace darov::my_room
