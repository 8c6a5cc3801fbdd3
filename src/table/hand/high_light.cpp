/*
 * Runs two effects for the hand: a glow for a big pot, and a darkened table on which the seats
 * still playing are lit in turn. Starting the spotlights live stops the glow, and removeHighLight
 * ends both. A seat has a lit and a shaded picture, which setLit switches as a pair.
 */
#include "table/hand/high_light.h"

#include "table/table.h"

namespace darov::table {

HighLight::HighLight(Table& owner) : TableFeature(owner), view_(buildHighLight(table.view.space)) {}

void HighLight::showMoneyHighLight() {
    if (!isMoneyHighLight() && isBigPot(table.ChannelNum, room.totalMoney)) view_.highLightPTC->play();
}

Sequence HighLight::showHighLight(bool isSetScreen) {
    // The spotlight takes over from the glow of a big pot.
    if (!isSetScreen) view_.highLightPTC->stop();
    view_.highLightBackSprite->show();
    view_.shades->show();
    // Seats start shaded, so empty ones and players outside the hand stay dark.
    for (int seat = 0; seat < kSeatCount; ++seat) setLit(seat, false);
    if (!isSetScreen) co_await wait(0.5);

    // Live, three players take 0.5 + 3 × 0.2 = 1.1 seconds; a restored table passes no wait.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!room.users[seat] || !room.users[seat]->isPlaying) continue;
        setLit(seat, true);
        if (isSetScreen) continue;
        table.sound.playSound("drawGameLight");
        co_await wait(0.2);
    }
}

void HighLight::setLit(int seat, bool lit) const {
    view_.highLightSpriteObj[slotOf(seat)]->show(lit);
    view_.highLightShadeSpriteObj[slotOf(seat)]->show(!lit);
}

void HighLight::removeHighLight() const {
    view_.highLightBackSprite->hide();
    view_.shades->hide();
    view_.highLightPTC->stop();
    for (const auto& light : view_.highLightSpriteObj) light->hide();
}

}  // namespace darov::table
