/*
 * Fits the table to the window, either stretched to fill it or in its own shape, as the saved
 * preference says. Everything is worked out in apply(), which runs at the start, on a toggle and
 * when onFrame() sees a new window size.
 */
#include "table/room/screen_ratio.h"

#include "core/state/preference_keys.h"
#include "platform/host/host.h"
#include "platform/scene/screen.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr prefs::Flag kScreenFit{"isScreenFit", true};

}  // namespace

ScreenRatio::ScreenRatio(Table& owner) : TableFeature(owner) {
    table.view.rateChangeButton.onTap(BIND(toggle));
    apply();
}

void ScreenRatio::onFrame() {
    if (host().screen().windowSize != windowSize_) apply();
}

void ScreenRatio::toggle() {
    kScreenFit.set(!kScreenFit.on());
    apply();
}

void ScreenRatio::apply() {
    Screen& screen = host().screen();
    windowSize_ = screen.windowSize;
    // Compares the window's shape with the design's: the same height and 1.25 times the width give
    // 1.25. A window in proportion gives 1, where stretching changes nothing and the button is
    // hidden.
    const float excess = (windowSize_.x * kDesignSize.y) / (windowSize_.y * kDesignSize.x);
    screen.stretched = excess != 1 && kScreenFit.on();

    table.view.rateChangeButton->show(excess != 1);
    table.view.rateChangeButton->setSprite(screen.stretched ? "ingame_btn_ratio_full" : "ingame_btn_ratio_normal");
    // The buttons use the room beside a table that keeps its shape.
    screen.spills = !screen.stretched && excess > 1;
    // Only the width grows: an excess of 1.25 gives 1.125.
    table.view.allBettingButton.scaled(screen.spills ? 0.9f * excess : 1, 1);
}

}  // namespace darov::table
