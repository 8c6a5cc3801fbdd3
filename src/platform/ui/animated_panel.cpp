/*
 * Slides, scales and fades a panel between out and in. in_ holds the direction and progress_ how
 * far it has come; pose() derives the whole appearance from these two, so each change to them must
 * be followed by a call to it.
 */
#include "platform/ui/animated_panel.h"

#include "platform/scene/palette.h"
#include "platform/scene/sprite.h"

namespace darov {

AnimatedPanel::AnimatedPanel(const Motion& motion) : moveOutSeconds(motion.seconds), motion_(motion), body_(add()) {
    setIn(false);
}

Ref<Node> AnimatedPanel::addBackdrop(float darkness) {
    // Oversized, so that it covers the screen wherever the panel stands.
    backdrop_ = addShade(*this, palette::kBlack.withAlpha(darkness)).named("backdrop").atDepth(-1).blocking();
    return backdrop_;
}

void AnimatedPanel::moveIn() {
    in_ = true;
    progress_ = 0;
    pose();
}

// Keeps progress_, so a panel that is only half in leaves from where it is.
void AnimatedPanel::moveOut() {
    in_ = false;
    pose();
}

void AnimatedPanel::setIn(bool in) {
    in_ = in;
    progress_ = in ? 1 : 0;
    pose();
}

void AnimatedPanel::advance(float seconds) {
    if (!moving()) return;
    progress_ = std::clamp(progress_ + (in_ ? seconds / motion_.seconds : -seconds / moveOutSeconds), 0.f, 1.f);
    pose();
    // Reached once per move, as clamping lands exactly on 0 or 1 and the check at the top then
    // returns early.
    if (!moving()) fire(in_ ? onMovedIn : onMovedOut);
}

void AnimatedPanel::pose() {
    const float arrived = eased(motion_.ease, progress_);
    visible = in_ || progress_ > 0;
    interactive = in_;
    body_->position = motion_.offset * (1 - arrived);
    body_->scale = Vec2{std::lerp(motion_.scale, 1.f, arrived)};
    // Fully opaque halfway through the move already.
    if (motion_.fades) body_->opacity = std::min(1.f, progress_ * 2);
    if (backdrop_) backdrop_->opacity = progress_;
}

}  // namespace darov
