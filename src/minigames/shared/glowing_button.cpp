/*
 * Pairs a button with a ring that pulses while the button is enabled and comes in slightly after
 * it.
 */
#include "minigames/shared/glowing_button.h"

namespace darov {

void GlowingButton::setEnabled(bool enabled) const {
    button->setEnabled(enabled);
    // Has to come before show(), which changes the visibility it tests. Enabling twice does not
    // light the ring again.
    if (enabled && !glow->visible) fuse->play("light");
    glow->show(enabled);
}

GlowingButton addGlowingButton(const Ref<Node>& parent, std::string caption, ButtonLook look, Vec2 size,
                               Vec2 position) {
    const auto glow = parent->add().at(position).hidden();
    oscillate(glow->add<Sprite>("frame_glow").sized(size + 18.f), Property::Opacity, 1, 0.35f, 1.3f);
    const auto fuse = glow->add<Animator>();
    // The ring stays dark for 0.05 seconds and is full at 0.1. This fades the parent node, so it
    // does not fight the pulse on the sprite.
    fuse->addState("light", {.seconds = 0.1f, .tracks = {{glow, Property::Opacity, {{0.05f, 0}, {0.1f, 1}}}}});
    return {addButton(parent, std::move(caption), look, size).at(position), glow, fuse};
}

}  // namespace darov
