#pragma once

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/ui/button.h"

// The shared look: text styles and the common controls.
namespace darov {

namespace style {

/// Cream, for lacquer and the mat.
constexpr TextStyle body(float size = 24, Align align = Align::Center) {
    return {.size = size, .align = align};
}

/// Bold with a dark rim: readable on any picture.
constexpr TextStyle strong(float size = 24, Color color = palette::kCream, Align align = Align::Center) {
    return {.size = size, .color = color, .font = Font::Bold, .align = align, .outline = 2};
}

/// Gold figures.
constexpr TextStyle amount(float size = 26, Align align = Align::Center) {
    return {.size = size, .color = palette::kGold, .font = Font::Heavy, .align = align, .outline = 2};
}

/// Brush-lettered; the rim in its own colour thickens the strokes.
constexpr TextStyle title(float size = 52, Align align = Align::Center) {
    return {.size = size,
            .color = palette::kGold,
            .font = Font::Brush,
            .align = align,
            .outline = 1,
            .outlineColor = palette::kGold};
}

/// Dark, for paper.
constexpr TextStyle ink(float size = 24, Align align = Align::Center, Font font = Font::Body) {
    return {.size = size, .color = palette::kInk, .font = font, .align = align};
}

constexpr TextStyle wrapped(TextStyle base) {
    base.wrap = true;
    return base;
}

/// For what a player wrote: a font with every syllable, and brackets shown as they are.
constexpr TextStyle playerText(TextStyle base) {
    if (base.font != Font::Body) base.font = Font::Bold;
    base.markup = false;
    return base;
}

}  // namespace style

/// Gold confirms, wood and grey decline, red warns.
enum class ButtonLook { Gold, Green, Red, Blue, Wood, Grey };

inline constexpr Vec2 kButtonSize{200, 64};

Ref<Button> addButton(const Ref<Node>& parent, std::string caption, ButtonLook look = ButtonLook::Gold,
                      Vec2 size = kButtonSize);

/// A drawing with its caption under it.
Ref<Button> addIconButton(const Ref<Node>& parent, std::string_view icon, std::string caption, float side = 84);

/// Join several with Toggle::group.
Ref<Toggle> addTab(const Ref<Node>& parent, std::string caption, Vec2 size = {200, 60});
/// The caption stands to the right and takes taps too.
Ref<Toggle> addCheckBox(const Ref<Node>& parent, std::string caption, TextStyle text = style::ink());
Ref<Toggle> addRadioButton(const Ref<Node>& parent, std::string caption, TextStyle text = style::ink());
Ref<Toggle> addSwitch(const Ref<Node>& parent);

/// A picture in a gold frame. Returns the picture, for showAvatar; the frame is its child.
Ref<Sprite> addPortrait(const Ref<Node>& parent, float side);

/// The turning ring that says "waiting".
Ref<Sprite> addSpinner(const Ref<Node>& parent, float side = 56);

}  // namespace darov
