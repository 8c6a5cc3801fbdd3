/*
 * Shows a value from 0 to 1 as the width of a bar or the place of a knob; both setters limit their
 * input first.
 */
#include "platform/ui/slider.h"

namespace darov {
namespace {

float fraction(float value) {
    // The comparison is false for NaN, which therefore becomes 0.
    return value > 0 ? std::min(value, 1.f) : 0;
}

}  // namespace

ProgressBar::ProgressBar(Vec2 barSize, std::string_view track, std::string_view fill) : Sprite(track) {
    Sprite::resize(barSize);
    fill_ = add<Sprite>(fill).pivoted(0, 0.5f).at(-barSize.x / 2, 0).hidden();
}

void ProgressBar::setValue(float value) {
    value_ = fraction(value);
    fill_->show(value_ > 0);
    // Never narrower than it is high: a 200x20 bar at 0.05 shows 20, not 10.
    fill_->resize({std::max(size.x * value_, size.y), size.y});
}

Slider::Slider(float travel, std::string_view knob) : travel_(travel) {
    knob_ = add<Sprite>(knob).at(-travel / 2, 0).onDrag([this](const Drag& drag) {
        setValue(toScreen().inverse().apply(drag.position).x / travel_ + 0.5f);
    });
}

void Slider::setValue(float value) {
    // Compares limited values, so dragging on beyond an end fires nothing.
    if (std::exchange(value_, fraction(value)) == fraction(value)) return;
    knob_->position.x = (value_ - 0.5f) * travel_;
    fire(onChange, value_);
}

}  // namespace darov
