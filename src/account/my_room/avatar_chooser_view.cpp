/*
 * Builds the pop-ups around the player's picture: the grid of built-in avatars with two photo
 * buttons, the notice about photo permission and the panel shown during an upload. No taps are
 * bound here; the returned view hands the buttons, covers and marks to its owner, which decides
 * what they do and when they show.
 */
#include "account/my_room/avatar_chooser_view.h"

#include "account/item_catalogue.h"
#include "platform/ui/grid.h"

namespace darov::my_room {
namespace {

// Takes the last entry's number as the count, so the catalogue must end on its highest number and
// run from 1 without gaps; a gap would still get a button.
constexpr int kAvatarCount = kBoughtAvatars.back().number;
constexpr float kSide = 104;

AvatarChoice addChoice(const Ref<Node>& body, int number) {
    const std::string name = std::to_string(number);
    // The number serves as picture suffix and node name alike: avatar 3 draws "Character/char_3"
    // and is named "3".
    const auto button = body->add<Button>("Character/char_" + name)
                            .named(name)
                            .sized(kSide, kSide)
                            .at(gridPlace(number - 1, kAvatarCount, 8, {126, 126}) + Vec2{0, 44});
    // The lock hangs on the cover, and the tick below on the mark, so showing or hiding the parent
    // takes both along.
    const auto cover = button->add<Fill>(palette::kBlack.withAlpha(0.6f), Vec2{kSide});
    cover->add<Sprite>("icon_lock").sized(44, 44).at(26, -26);
    button->add<Sprite>("frame_gold").sized(kSide + 10, kSide + 10);
    const auto mark = button->add<Sprite>("frame_glow").sized(kSide + 28, kSide + 28);
    mark->add<Sprite>("icon_check").sized(46, 46).at(34, -32);
    return {number, button, cover, mark};
}

Ref<Button> addPhotoButton(const Ref<Node>& body, std::string_view icon, std::string caption, float x) {
    const auto button = addButton(body, std::move(caption), ButtonLook::Blue, {220, 64}).at(x, -208);
    button->add<Sprite>(icon).sized(46, 46).at(-72, 3);
    // Moves the caption right to make room for the icon on the left.
    button->caption()->position.x = 24;
    return button;
}

}  // namespace

AvatarChooserView buildAvatarChooserView(const Ref<Node>& popUps) {
    AvatarChooserView view;
    view.ProfileChangePopUp = popUps->add<PopUp>(PopUpStyle{.title = "프로필 변경", .size = {1090, 570}}).at(0, -14);
    const auto body = view.ProfileChangePopUp->body();
    for (int number = 1; number <= kAvatarCount; ++number) view.choices.push_back(addChoice(body, number));
    body->add<Sprite>("divider").sized(1000, 6).at(0, -158);
    body->add<Label>("잠긴 프로필은 상점에서 구매할 수 있습니다.\n내 사진을 올려 프로필로 쓸 수도 있습니다.",
                     style::ink(21, Align::Left))
        .at(-494, -208);
    view.gallery = addPhotoButton(body, "myroom_icon_gallery", "사진첩", 154);
    view.camera = addPhotoButton(body, "myroom_icon_camera", "카메라", 388);

    view.OneButtonPopUp_Permission = popUps->add<MessagePopUp>();
    view.OneButtonPopUp_Permission->setTitle("사진 접근 권한");
    view.OneButtonPopUp_Permission->text->setText("프로필 사진을 등록하려면\n사진 접근 권한을 허용해 주세요.");

    // Has no close button and no panel picture; the dark sprite added below is its background.
    view.Wait_Panel = popUps->add<PopUp>(PopUpStyle{.closeButton = false, .panel = ""});
    view.Wait_Panel->body()->add<Sprite>("panel_dark").sized(420, 230);
    addSpinner(view.Wait_Panel->body(), 84).named("Wait_Panel").at(0, 30);
    view.Wait_Panel->body()->add<Label>("사진을 올리는 중입니다.", style::strong(28)).at(0, -50);
    return view;
}

}  // namespace darov::my_room
