/*
 * Lays cells out in centred rows and reorders them during a drag. The order of cells_ alone
 * decides each place: dragged() moves the carried cell within the list, and arrange() slides the
 * others to match.
 */
#include "platform/ui/grid.h"

namespace darov {
namespace {

constexpr float kSlideSeconds = 0.15f;

}  // namespace

Vec2 gridPlace(int index, int count, int columns, Vec2 step) {
    // The column and row of the far corner. Five cells in 3 columns give {2, 1}, so with steps of
    // 100 the last cell lies at (0, -50).
    const Vec2 last{std::min(count, columns) - 1, (count - 1) / columns};
    return (Vec2{index % columns, index / columns} - last / 2.f) * Vec2{step.x, -step.y};
}

Vec2 Grid::place(std::size_t index) const {
    return gridPlace(static_cast<int>(index), static_cast<int>(cells_.size()), columns_, step_);
}

void Grid::setCells(std::vector<Ref<Node>> cells) {
    cells_ = std::move(cells);
    carried_ = {};
    for (const auto& cell : cells_) cell->touchable = true;
    arrange(0);
}

void Grid::arrange(float seconds) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->depth = cells_[i] == carried_ ? 1 : 0;
        if (cells_[i] != carried_) cells_[i]->moveTo(place(i), seconds, Ease::OutQuad);
    }
}

void Grid::dragged(const Drag& drag) {
    const auto from =
        std::ranges::find_if(cells_, [&](const auto& cell) { return drag.source && drag.source->isWithin(*cell); });
    if (from == cells_.end()) return;
    // True only when a cell is first picked up; that forces one arrange(), which raises its depth
    // even if the order stays the same.
    const bool pickedUp = std::exchange(carried_, *from) != *from;
    const Vec2 point = toScreen().inverse().apply(drag.position);
    carried_->moveTo(point, 0);

    std::size_t nearest = 0;
    for (std::size_t i = 1; i < cells_.size(); ++i) {
        if (length(place(i) - point) < length(place(nearest) - point)) nearest = i;
    }
    if (!pickedUp && cells_[nearest] == carried_) return;
    cells_.erase(from);
    // The index still fits after the erase: of 4 cells, index 3 is now the end of the list.
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(nearest), carried_);
    arrange(kSlideSeconds);
}

void Grid::dragEnded() {
    // Cleared before arrange(), which would otherwise leave this cell where it was let go.
    if (!std::exchange(carried_, {})) return;
    arrange(kSlideSeconds);
    fire(onDrop);
}

}  // namespace darov
