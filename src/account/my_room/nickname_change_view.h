/*
 * Holds the controls of a nickname change: a typing step and a confirmation step in one pop-up, a
 * separate result message, and a builder that takes the price.
 */
#pragma once

#include "core/ui/pop_up.h"
#include "platform/ui/text_input.h"

namespace darov::my_room {

struct NicknameChangeView {
    Ref<PopUp> nicknameChange_PopUp;
    /// The line under either step.
    Ref<Label> explanation;

    Ref<Node> entry;
    Ref<TextInput> nickname_Input;
    Ref<Button> submit;

    Ref<Node> confirmation;
    Ref<Label> newNickname;
    Ref<Button> confirm;

    Ref<MessagePopUp> result;
};

NicknameChangeView buildNicknameChangeView(const Ref<Node>& popUps, int price);

}  // namespace darov::my_room
