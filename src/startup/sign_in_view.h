/*
 * Declares the sign-in scene's handles, through which the caller reveals the warning and shows
 * messages.
 */
#pragma once

#include "core/ui/pop_up.h"

namespace darov {

struct SignInView {
    /// Transparent at first.
    Ref<Node> warning_sprite;
    Ref<Node> warning_label;
    Ref<MessagePopUp> OneButtonPopUp;
};

SignInView buildSignInView(const Ref<Node>& stage, const Ref<PopUpLayer>& popUps);

}  // namespace darov
