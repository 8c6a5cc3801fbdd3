#pragma once

#include <array>

#include "core/ui/pop_up.h"
#include "platform/ui/text_input.h"

namespace darov {

/// A button that names the choice and unfolds the list of them.
struct DropDown {
    bool isOpen() const { return list->visible; }
    /// Also turns the caption's arrow.
    void setOpen(bool open) const;
    /// Shows that row's words on the button and folds the list.
    void choose(std::size_t row) const;

    Ref<Button> button;
    Ref<Node> list;
    std::vector<Ref<Button>> rows;
};

/// A pop-up that asks for a few digits.
struct CodePrompt {
    Ref<PopUp> panel;
    Ref<TextInput> input;
    Ref<Label> hint;
    Ref<Button> confirm;
};

struct AdultView {
    Ref<PopUp> AdultPopUp;
    Ref<TextInput> name_input;
    Ref<TextInput> birthday_input;
    Ref<TextInput> phone_number_input;
    Ref<Toggle> man;
    Ref<Toggle> woman;
    /// The rows of both are in the order of their codes.
    DropDown nationality;
    DropDown carrier;
    std::array<Ref<Toggle>, 4> consents;
    std::array<Ref<Button>, 4> termsButtons;
    Ref<Button> confirm;
    Ref<Button> support;

    CodePrompt security;
    Ref<Label> random_num_label;
    Ref<Button> otherDigits;

    CodePrompt sms;
    Ref<MessagePopUp> message;
};

AdultView buildAdultView(const Ref<PopUpLayer>& popUps);

}  // namespace darov
