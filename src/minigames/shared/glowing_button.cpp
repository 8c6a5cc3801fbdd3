#include "minigames/shared/glowing_button.h"

#include "platform/scene/animator.h"

namespace darov {

void GlowingButton::setEnabled(bool enabled) const {
    button->setEnabled(enabled);
    glow->show(enabled);
}

GlowingButton addGlowingButton(const Ref<Node>& parent, std::string caption, ButtonLook look, Vec2 size,
                               Vec2 position) {
    const auto glow = parent->add<Sprite>("frame_glow").sized(size + 18.f).at(position);
    oscillate(glow, Property::Opacity, 1, 0.35f, 1.3f);
    return {addButton(parent, std::move(caption), look, size).at(position), glow};
}

}  // namespace darov
