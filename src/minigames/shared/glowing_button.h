#pragma once

#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov {

/// A game's main button, with a pulsing ring for as long as it can be used.
struct GlowingButton {
    void setEnabled(bool enabled) const;

    Ref<Button> button;
    Ref<Node> glow;
    /// Lights the ring a moment after the button.
    Ref<Animator> fuse;
};

GlowingButton addGlowingButton(const Ref<Node>& parent, std::string caption, ButtonLook look, Vec2 size, Vec2 position);

}  // namespace darov
