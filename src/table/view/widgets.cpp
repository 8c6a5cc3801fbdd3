/*
 * Implements the small parts that the table's views share: buttons, effects, a gauge, a numbered
 * disc and pictures chosen by number. A button decides at the press whether the whole touch
 * counts, and an Effect drives its emitters as one.
 */
#include "table/view/widgets.h"

#include <fmt/core.h>

#include "core/ui/theme.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"
#include "platform/scene/animator.h"

namespace darov::table {

void TableButton::pressed() {
    // Remembered for the whole touch, so a button that lights up under the finger does not react
    // to it.
    held_ = lit;
    if (!held_) return;
    scaleTo(pressScale, 0);
    if (clicks) click_.play("sound_button");
}

void TableButton::released() {
    // A card that was taken back from under the finger has another size by now.
    if (held_ && touchable) scaleTo(1.f, 0.1f);
}

void TableButton::tapped() {
    // Needs the light at the press and still now, so a button that goes dark in between drops the
    // tap.
    if (held_ && lit) Sprite::tapped();
}

Ref<TableButton> addTextButton(const Ref<Node>& parent, std::string name, std::string_view face, std::string caption,
                               Vec2 size) {
    const auto button = parent->add<TableButton>(face).sized(size).named(std::move(name));
    const TextStyle text = face == "button_gold" ? style::ink(22, Align::Center, Font::Heavy) : style::strong(22);
    button->add<Label>(std::move(caption), text).at(0, 2).sized(size.x - 20, 0);
    return button;
}

void Effect::play() {
    show();
    opacity = 0;
    fadeTo(1, 0.2f);
    for (const auto& emitter : emitters_) {
        // Clears what an earlier run left in the air, so a replay starts empty.
        emitter->clear();
        emitter->play();
    }
}

void Effect::stop() {
    hide();
    for (const auto& emitter : emitters_) emitter->stop();
}

Ref<Sprite> Effect::addGlow(Vec2 extent, Color tint) {
    const auto glow = add<Sprite>("fx_glow").sized(extent).tinted(tint).glowing();
    oscillate(glow, Property::Opacity, 1, 0.65f, 1.4f);
    return glow;
}

Gauge::Gauge() {
    add<Sprite>("bar_track").sized(308, 20);
    bar_ = add<Sprite>("ingame_img_gauge").named("gauge");
}

void Gauge::setLevel(float level) {
    // Cuts the picture from its left edge: 0.25 shows the first quarter, and 1.4 counts as 1.
    bar_->part = {{0, 0}, {std::clamp(level, 0.f, 1.f), 1}};
}

Badge addBadge(const Ref<Node>& parent, Vec2 position, float side, std::string numberName) {
    const auto disc = parent->add<Sprite>("ingame_img_timer").at(position).sized(side, side).hidden();
    return {disc, disc->add<Label>("", style::amount(side * 0.5f)).named(std::move(numberName))};
}

bool showNumbered(const Ref<Sprite>& sprite, std::string_view prefix, int number) {
    const std::string name = fmt::format("{}{}", prefix, number);
    // An unknown number leaves the old picture in place, and the caller learns of it from the
    // result.
    if (!host().catalogue().hasPicture(name)) return false;
    sprite->setSprite(name);
    return true;
}

}  // namespace darov::table
