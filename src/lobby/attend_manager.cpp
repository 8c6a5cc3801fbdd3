/*
 * Opens the attendance board, marks its days and takes it away again. The constructor starts
 * everything in order: the board opens, ShowToday covers the days gone by and sends the stamp down
 * on the current one, and the sound is timed to its landing. Closing the board, or going back
 * while it still moves, ends in CloseAttendPopUp, which calls onClosed.
 */
#include "lobby/attend_manager.h"

#include <fmt/core.h>

namespace darov {
namespace {

std::string dayText(int day, std::string_view color) {
    return fmt::format("[{}]{}일차{}", color, day, day == kAttendDays ? " (연속)" : "");
}

}  // namespace

AttendManager::AttendManager(const Ref<PopUpLayer>& popUps, int day, std::function<void()> onClosed)
    : view_(buildAttendBoard(popUps)), day_(day), onClosed_(std::move(onClosed)) {
    view_.board->onClose(BIND(CloseAttendPopUp));
    view_.board->open();
    ShowToday();
    after(kStampSeconds, [this] { audio_.playClip("stamp"); });
}

// Unlike other pop-ups, the board can be dismissed while it is still opening.
bool AttendManager::onBack() {
    if (!view_.board || !view_.board->isIn() || !view_.board->moving()) return false;
    CloseAttendPopUp();
    return true;
}

// Days count from 1 and tiles from 0; a day outside 1 to 7 gives null, which callers take as
// nothing to mark.
const AttendDayView* AttendManager::today() const {
    return day_ >= 1 && day_ <= kAttendDays ? &view_.days[static_cast<std::size_t>(day_ - 1)] : nullptr;
}

void AttendManager::ShowToday() {
    for (int day = 1; const AttendDayView& tile : view_.days) tile.day_label->setText(dayText(day++, "4A453E"));
    const AttendDayView* current = today();
    if (!current) return;

    // On day 3 the first two tiles are covered and get their stamps at once, without the fall.
    for (const AttendDayView& passed : std::span(view_.days).first(static_cast<std::size_t>(day_ - 1))) {
        passed.daycover_gameobj->show();
        passed.complete_sprite->setIn(true);
    }
    current->top_bg->setSprite("check_img_panal1_on");
    current->day_label->setText(dayText(day_, "2A1709"));
    current->glow->show();
    current->complete_sprite->onMovedIn = [current] {
        for (const auto& effect : current->effects) effect->play();
    };
    current->complete_sprite->moveIn();
}

void AttendManager::CloseAttendPopUp() {
    playButtonSound();
    if (const AttendDayView* current = today()) {
        // Cleared first, or a stamp still falling would start the effects after they were stopped.
        current->complete_sprite->onMovedIn = nullptr;
        for (const auto& effect : current->effects) {
            effect->stop();
            effect->clear();
        }
    }
    view_.board->close();
    // Longer than the 0.6 seconds the board is given to move out.
    after(2, [this] { view_.board->destroy(); });
    fire(onClosed_);
}

}  // namespace darov
