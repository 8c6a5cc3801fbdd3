/*
 * Declares the handles of the two room pop-ups and the functions that build them; each builder
 * adds its pop-up to the given layer and returns the parts by value.
 */
#pragma once

#include "core/ui/pop_up.h"
#include "platform/ui/text_input.h"

namespace darov {

struct PasswordView {
    Ref<PopUp> passWordPopUp;
    Ref<TextInput> passWord_Input;
    // Built with no text, ready for a message under the field.
    Ref<Label> passWord_Explan_Label;
    Ref<Button> confirm;
};

struct MakeRoomView {
    Ref<PopUp> makeRoomPanel;
    Ref<TextInput> roomname_Input;
    Ref<TextInput> password_Input;
    Ref<Toggle> Card_2_Toggle;
    Ref<Toggle> Card_3_Toggle;
    Ref<Toggle> Gold_Toggle;
    Ref<Toggle> StarChip_Toggle;
    Ref<Button> confirm;
};

PasswordView buildPasswordPopUp(const Ref<PopUpLayer>& popUps);
MakeRoomView buildMakeRoomPanel(const Ref<PopUpLayer>& popUps);

}  // namespace darov
