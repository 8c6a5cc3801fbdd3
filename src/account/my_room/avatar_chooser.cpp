#include "account/my_room/avatar_chooser.h"

#include "account/click_to_close.h"
#include "account/item_catalogue.h"
#include "core/replies/parse_code.h"
#include "core/services/profile_photo.h"
#include "core/state/user.h"

namespace darov::my_room {
namespace {

bool isLocked(int avatar) {
    const auto& owned = ParseCode::Instance().ProfileItemList;
    return findAvatar(avatar) && std::ranges::find(owned, avatar, &ItemData::item_num) == owned.end();
}

}  // namespace

AvatarChooser::AvatarChooser(Room& room, const RecordView& record)
    : room_(room), picture_(record.avatar_texture), view_(buildAvatarChooserView(room.popUps)) {
    ParseCode::Instance().myroomController = this;
    record.changeAvatar.onTap(BIND(ShowProfileChangePopUp));
    for (const AvatarChoice& choice : view_.choices) choice.button.onTap(BIND(TouchProfile, choice.number));
    view_.gallery.onTap(BIND(GetImageFromGallery));
    view_.camera.onTap(BIND(GetImageFromCamera));
    clickToClose(view_.ProfileChangePopUp, "CloseProfileChangePopUp");
    clickToClose(view_.OneButtonPopUp_Permission, "CloseOneButtonPopUp_Permission");
    showStaged();
}

void AvatarChooser::stage(int avatar) {
    room_.temp_profile = avatar;
    room_.canOut = true;
    showStaged();
}

void AvatarChooser::showStaged() {
    restart("showAvatar", showAvatar(picture_, User::Instance().id, room_.temp_profile));
}

void AvatarChooser::ShowProfileChangePopUp() {
    if (!room_.can_popup) return;
    playButtonSound();
    for (const AvatarChoice& choice : view_.choices) {
        choice.cover->show(isLocked(choice.number));
        choice.mark->show(choice.number == room_.temp_profile);
    }
    view_.ProfileChangePopUp->open();
}

void AvatarChooser::TouchProfile(int avatar) {
    playButtonSound();
    if (isLocked(avatar)) return;
    stage(avatar);
    view_.ProfileChangePopUp->close();
}

void AvatarChooser::GetImageFromGallery() {
    playButtonSound();
    ZarvekAndroidPluginsDarov::Instance().CheckPermission_PhoTo(this);
}

// The upload's confirmation leaves the avatar, the staged one and the picture as they are: what the server has
// switched to is read at the next sign-in, and a staged avatar still goes out when the room is left.
void AvatarChooser::SuccessProfileChange() {
    CloseWaitPannel();
    room_.canOut = room_.can_popup = true;
}

}  // namespace darov::my_room
