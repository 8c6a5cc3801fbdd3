/*
 * Maps a stored order of button ids to grid cells and back. Dragging changes the grid alone; the
 * order is stored when saveButton() is called, and a reset also stays unsaved until then.
 */
#include "account/settings/button_arrangement.h"

#include "core/sound/sound.h"
#include "core/ui/button_effects.h"

namespace darov::settings {

ButtonArrangement::ButtonArrangement(const GameScreenPage& view) : view_(view) {
    view_.reset.onTap(BIND(ClickReposition));
    view_.grid->onDrop = playButtonSound;
    for (const auto& button : view_.buttons) ButtonControll::attach(button, ButtonControll::scaleToSmall);
    show(storedBettingOrder());
}

void ButtonArrangement::ClickReposition() {
    playButtonSound();
    show(kDefaultBettingOrder);
}

void ButtonArrangement::show(const BettingOrder& order) const {
    std::vector<Ref<Node>> cells;
    // Ids start at 1: id 3 takes buttons[2].
    for (const int id : order) cells.push_back(view_.buttons[id - 1]);
    view_.grid->setCells(std::move(cells));
}

void ButtonArrangement::saveButton() const {
    BettingOrder order;
    // Each cell's name must be its numeric id, and there must be no more cells than the order
    // holds.
    std::ranges::transform(view_.grid->cells(), order.begin(), [](const auto& cell) { return std::stoi(cell->name); });
    storeBettingOrder(order);
}

}  // namespace darov::settings
