#pragma once

#include "core/ui/pop_up.h"

namespace darov::my_room {

struct AvatarChoice {
    int number;
    Ref<Button> button;
    /// Shown on an avatar that must be bought first.
    Ref<Node> cover;
    /// Shown on the one that is staged.
    Ref<Node> mark;
};

struct AvatarChooserView {
    Ref<PopUp> ProfileChangePopUp;
    std::vector<AvatarChoice> choices;
    Ref<Button> gallery;
    Ref<Button> camera;
    Ref<MessagePopUp> OneButtonPopUp_Permission;
    Ref<PopUp> Wait_Panel;
};

AvatarChooserView buildAvatarChooserView(const Ref<Node>& popUps);

}  // namespace darov::my_room
