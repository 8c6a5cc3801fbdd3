#pragma once

#include "platform/scene/sprite.h"

namespace darov {

class ProgressBar : public Sprite {
public:
    explicit ProgressBar(Vec2 barSize, std::string_view track = "bar_track", std::string_view fill = "bar_fill");

    /// From 0 to 1.
    float value() const { return value_; }
    void setValue(float value);
    Ref<Sprite> fill() const { return fill_; }

private:
    Ref<Sprite> fill_;
    float value_ = 0;
};

/// A knob that is dragged along a horizontal line. Only the knob takes touches; a track is the view's to add.
class Slider : public Node {
public:
    explicit Slider(float travel, std::string_view knob = "slider_knob");

    /// From 0 at the left to 1. A change calls onChange, whoever made it.
    float value() const { return value_; }
    void setValue(float value);
    Ref<Sprite> knob() const { return knob_; }

    std::function<void(float)> onChange;

private:
    Ref<Sprite> knob_;
    float travel_;
    float value_ = 0;
};

}  // namespace darov
