#pragma once

#include "account/amount_input.h"
#include "core/ui/pop_up.h"
#include "platform/scene/particles.h"

namespace darov::my_room {

/// The controls of depositing, or of withdrawing.
struct VaultModeView {
    Ref<Toggle> toggle;
    Ref<Node> panel;
    Ref<Button> typed;
    Ref<Button> maximum;
};

struct VaultView {
    Ref<Label> balance;
    Ref<Label> cap;
    Ref<Node> wheel;
    Ref<Particles> coins;

    VaultModeView deposit;
    VaultModeView withdraw;
    Ref<Label> deposit_or_withdaw_Label;
    Ref<AmountInput> deposit_input;
    /// In the empty field: an invitation to type, or why that is refused.
    Ref<Label> touch_text_Label;
    Ref<Label> touch_text_Label2;
    Ref<Sprite> Blink_Sprite;

    Ref<MessagePopUp> question;
    Ref<MessagePopUp> message;

    void showMode(bool depositing) const;
};

VaultView buildVaultView(const Ref<Node>& page, const Ref<Node>& popUps);

}  // namespace darov::my_room
