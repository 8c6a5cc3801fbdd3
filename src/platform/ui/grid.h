#pragma once

#include "platform/scene/node.h"

namespace darov {

/// The centre of cell `index` of `count`, filled row by row, when the whole block is centred on the origin.
Vec2 gridPlace(int index, int count, int columns, Vec2 step);

/// Cells that the player can drag into another order; the others make room as one passes.
class Grid : public Node {
public:
    Grid(int columns, Vec2 step) : columns_(columns), step_(step) {}

    /// The cells are children of the grid. Each is put in its place at once.
    void setCells(std::vector<Ref<Node>> cells);
    const std::vector<Ref<Node>>& cells() const { return cells_; }

    /// After a cell has been dragged and let go.
    std::function<void()> onDrop;

protected:
    bool takesDrags() const override { return true; }
    void dragged(const Drag& drag) override;
    void dragEnded() override;

private:
    Vec2 place(std::size_t index) const;
    void arrange(float seconds);

    int columns_;
    Vec2 step_;
    std::vector<Ref<Node>> cells_;
    Ref<Node> carried_;
};

}  // namespace darov
