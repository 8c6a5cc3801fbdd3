#pragma once

#include <array>

#include "core/ui/pop_up.h"
#include "platform/scene/animator.h"

namespace darov {

struct EnchantView {
    struct Method {
        Ref<Button> button;
        Ref<Node> marker;
        Ref<Label> cost;
    };

    Ref<PopUp> popUp;
    /// Normal, special, defence.
    std::array<Method, 3> methods;
    Ref<Label> question;
    Ref<Label> hint;
    Ref<Button> ok;
    Ref<Button> cancel;

    /// The result overlay.
    Ref<Node> overlay;
    Ref<Sprite> jewel;
    /// Hammers the jewel in time with the sound; its states "success", "kept" and "broken" differ in how that ends.
    Ref<Animator> forge;
    Ref<Node> resultBackground;
    Ref<Sprite> light;
    Ref<Label> resultText;
    /// Says why a jewel that failed is still whole.
    Ref<Node> shield;
};

EnchantView buildEnchant(const Ref<Node>& popUps);

}  // namespace darov
