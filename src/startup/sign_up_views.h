#pragma once

#include <array>

#include "core/ui/pop_up.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

// The pop-ups that a new player passes through.
namespace darov {

struct TermsColumn {
    /// Also scrolls back to the top.
    void setText(std::string words) const;
    void showFade() const;

    Ref<ScrollView> scroll;
    Ref<Label> text;
    Ref<Toggle> consent;
    /// Over the foot of the box while more text lies below.
    Ref<Sprite> fade;
};

struct TermsView {
    Ref<PopUp> panel;
    /// The terms of service, then the privacy policy.
    std::array<TermsColumn, 2> columns;
    Ref<Button> confirm;
};

struct NicknameView {
    Ref<PopUp> panel;
    Ref<TextInput> NicknameInput;
    Ref<Label> nickname_warning_label;
    Ref<Button> confirm;
};

TermsView buildTermsView(const Ref<PopUpLayer>& popUps);
NicknameView buildNicknameView(const Ref<PopUpLayer>& popUps);

}  // namespace darov
