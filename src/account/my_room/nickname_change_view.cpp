/*
 * Builds the pop-up for a new nickname and the message pop-up for the verdict. Entry and
 * confirmation are two nodes in the same body, and the owner changes steps by showing one and
 * hiding the other, while the title and the explanation line serve both. Both nodes start out
 * visible, so a step has to be chosen before the pop-up opens.
 */
#include "account/my_room/nickname_change_view.h"

namespace darov::my_room {

NicknameChangeView buildNicknameChangeView(const Ref<Node>& popUps, int price) {
    // What the line under the field says.
    constexpr std::size_t kPromisedLength = 6;
    // Both steps share these sizes and places: the paper inset replaces the field and the confirm
    // button the submit button, so nothing jumps when the step changes.
    constexpr Vec2 kField{400, 64};
    constexpr Vec2 kFieldAt{-100, 12};
    constexpr Vec2 kButton{184, 66};
    constexpr Vec2 kButtonAt{208, 11};

    NicknameChangeView view;
    // Low enough to stay on the screen when it makes room for the keyboard.
    view.nicknameChange_PopUp = popUps->add<PopUp>(PopUpStyle{.size = {700, 240}});
    const auto body = view.nicknameChange_PopUp->body();
    view.explanation = body->add<Label>("", style::ink(22)).named("explanation").at(0, -58).tinted(palette::kRedInk);

    view.entry = body->add();
    const TextInputStyle input{.size = kField, .placeholder = "새 닉네임", .limit = kPromisedLength, .textSize = 28};
    view.nickname_Input = view.entry->add<TextInput>(input).named("nickname_Input").at(kFieldAt);
    view.submit = addButton(view.entry, "확인", ButtonLook::Gold, kButton).at(kButtonAt);

    view.confirmation = body->add();
    view.confirmation->add<Sprite>("panel_paper_inset").sized(kField).at(kFieldAt);
    view.newNickname = view.confirmation->add<Label>("", style::playerText(style::ink(32, Align::Center, Font::Bold)))
                           .tinted(palette::kBlueInk)
                           .at(kFieldAt);
    view.confirm =
        addButton(view.confirmation, std::to_string(price) + " 변경", ButtonLook::Gold, kButton).at(kButtonAt);
    // The diamond stands left of the centre and the caption moves 22 to the right, so at a price
    // of 20 the button reads as a diamond followed by "20 변경".
    view.confirm->add<Sprite>("icon_diamond").sized(40, 40).at(-54, 2);
    view.confirm->caption()->position.x = 22;

    view.result = popUps->add<MessagePopUp>();
    return view;
}

}  // namespace darov::my_room
