/*
 * Gives a sprite the behaviour of a button, and a toggle two pictures on top of that. held_ pairs
 * each release with a press that was accepted, while a toggle changes its state first and then
 * passes the tap on.
 */
#include "platform/ui/button.h"

namespace darov {
namespace {

constexpr float kDisabledBrightness = 0.5f;
constexpr Vec2 kCaptionMargin{24, 12};
// The pictures have a lower lip.
constexpr float kCaptionLift = 2;

}  // namespace

Button::Button(std::string_view sprite) : Sprite(sprite) {
    touchable = true;
}

void Button::addCaption(std::string text, const TextStyle& style) {
    caption_ = add<Label>(std::move(text), style).at(0, kCaptionLift);
    fitCaption();
}

void Button::resize(Vec2 newSize) {
    Sprite::resize(newSize);
    fitCaption();
}

void Button::fitCaption() {
    // resize() may be called before there is a caption.
    if (caption_) caption_->resize(size - kCaptionMargin);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    brightness = enabled ? 1 : kDisabledBrightness;
}

void Button::pressed() {
    held_ = enabled_;
    if (!held_) return;
    if (pressScale != 1) scaleTo(pressScale, kPressSeconds);
    Sprite::pressed();
}

void Button::released() {
    // Asks held_ rather than enabled_, so a button disabled during a press still shrinks back.
    if (!std::exchange(held_, false)) return;
    if (pressScale != 1) scaleTo(1.f, kPressSeconds);
    Sprite::released();
}

void Button::tapped() {
    if (enabled_) Sprite::tapped();
}

Toggle::Toggle(std::string onSprite, std::string offSprite)
    : Button(offSprite), onSprite_(std::move(onSprite)), offSprite_(std::move(offSprite)) {}

void Toggle::group(const std::vector<Ref<Toggle>>& toggles) {
    for (const auto& toggle : toggles) toggle->group_ = toggles;
}

void Toggle::setOn(bool on) {
    on_ = on;
    setSprite(on ? onSprite_ : offSprite_);
    if (caption() && captionColors_) caption()->color = on ? captionColors_->first : captionColors_->second;
    if (!on) return;
    // The group contains this toggle too, hence the check. The calls go no deeper, since
    // setOn(false) returns before this loop.
    for (const auto& other : group_) {
        if (other && other.get() != this) other->setOn(false);
    }
}

void Toggle::setCaptionColors(Color on, Color off) {
    captionColors_ = {on, off};
    setOn(on_);
}

void Toggle::tapped() {
    if (!enabled()) return;
    // Alone it flips; in a group the result is always on.
    setOn(!on_ || !group_.empty());
    Button::tapped();
}

}  // namespace darov
