/*
 * Creates the shared controls as children of the given parent and returns them for the caller to
 * place and bind. Captions on buttons and tabs take their size from the control's height through
 * captionStyle(), while check boxes and radio buttons share addMark() and differ only in their
 * pictures.
 */
#include "core/ui/theme.h"

#include <array>

#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr Color kOnGold = rgb(0x3a1c06);

// The size is two fifths of the height, kept between 18 and 34: a button 64 high gets 25.6. Dark
// text on gold goes without the rim that cream text has.
TextStyle captionStyle(float height, bool onGold) {
    return {.size = std::clamp(height * 0.4f, 18.f, 34.f),
            .color = onGold ? kOnGold : palette::kCream,
            .font = Font::Heavy,
            .outline = onGold ? 0.f : 1.f,
            .outlineColor = palette::kBlack.withAlpha(0.35f)};
}

Ref<Toggle> addMark(const Ref<Node>& parent, const std::string& family, std::string caption, TextStyle text) {
    constexpr float kSide = 40;
    constexpr float kGap = 8;
    text.align = Align::Left;
    const auto toggle = parent->add<Toggle>(family + "_on", family + "_off");
    const auto label = toggle->add<Label>(std::move(caption), text).at(kSide / 2 + kGap, 0);
    // The label lies outside the mark, so the tap area is widened by the gap and the caption's
    // measured width: 108 pixels for a caption of 100. It is measured once, here, so a longer text
    // set later would not widen it.
    toggle->extraReach = {{0, 0}, {kGap + label->bounds().size().x, 0}};
    return toggle;
}

}  // namespace

Ref<Button> addButton(const Ref<Node>& parent, std::string caption, ButtonLook look, Vec2 size) {
    // Indexed by ButtonLook, so the order must match the enum's, and a new look needs a picture
    // here.
    constexpr std::array kPictures{"button_gold", "button_green", "button_red",
                                   "button_blue", "button_wood",  "button_grey"};
    const auto button = parent->add<Button>(kPictures[static_cast<std::size_t>(look)]).sized(size);
    button->addCaption(std::move(caption), captionStyle(size.y, look == ButtonLook::Gold));
    return button;
}

Ref<Button> addIconButton(const Ref<Node>& parent, std::string_view icon, std::string caption, float side) {
    constexpr float kCaptionSize = 20;
    const auto button = parent->add<Button>(icon).sized(side, side);
    button->pressScale = 1.1f;
    // Lets the caption below the picture take taps as well.
    button->extraReach = {{-8, -kCaptionSize}, {8, 0}};
    button->add<Label>(std::move(caption), style::strong(kCaptionSize)).at(0, -side / 2 - 6).sized(side + 36, 0);
    return button;
}

Ref<Toggle> addTab(const Ref<Node>& parent, std::string caption, Vec2 size) {
    const auto tab = parent->add<Toggle>("tab_on", "tab_off").sized(size);
    tab->pressScale = 1.03f;
    tab->addCaption(std::move(caption), captionStyle(size.y, true));
    // Replaces the single colour from captionStyle() with one for the chosen tab and a muted one
    // for the others.
    tab->setCaptionColors(kOnGold, palette::kMuted);
    return tab;
}

Ref<Toggle> addCheckBox(const Ref<Node>& parent, std::string caption, TextStyle text) {
    return addMark(parent, "check", std::move(caption), text);
}

Ref<Toggle> addRadioButton(const Ref<Node>& parent, std::string caption, TextStyle text) {
    return addMark(parent, "radio", std::move(caption), text);
}

Ref<Toggle> addSwitch(const Ref<Node>& parent) {
    return parent->add<Toggle>("switch_on", "switch_off");
}

Ref<Sprite> addPortrait(const Ref<Node>& parent, float side) {
    // The frame is 12 larger than the picture, so it stands out by 6 on every side.
    const auto picture = parent->add<Sprite>().sized(side, side);
    picture->add<Sprite>("frame_gold").sized(side + 12, side + 12);
    return picture;
}

Ref<Sprite> addSpinner(const Ref<Node>& parent, float side) {
    const auto spinner = parent->add<Sprite>("icon_spinner").sized(side, side);
    spin(spinner, -300);
    return spinner;
}

}  // namespace darov
