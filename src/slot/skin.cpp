/*
 * Draws the machine's decorations and builds its grid of rows and reels. A rebuild first makes the
 * machine let go of its old parts, then creates rows and reels, puts them in place, fills the
 * strips and validates. All places come from one formula, measured from the centre of the screen.
 */
#include "slot/skin.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {

Ref<Node> Decal::addTo(const Ref<Node>& parent, Vec2 size) const {
    return parent->add<Sprite>(sprite).sized(size).tinted(color);
}

Ref<Node> TrailSkin::addTo(const Ref<Node>& parent, std::span<const Vec2> points, Color color) const {
    const auto trail = parent->add().at(margin).named("lineTrail");
    for (std::size_t i = 1; i < points.size(); ++i) {
        Ref<Node> stretch;
        if (sprite.empty()) {
            stretch = trail->add<Fill>(color);
        } else {
            const auto picture = trail->add<Sprite>(sprite).tinted(color);
            picture->part = uvRect;
            stretch = picture;
        }
        const Vec2 along = points[i] - points[i - 1];
        // Each stretch is placed by its middle: from (0, 0) to (30, 40) it is centred on (15, 20)
        // and 50 long.
        stretch.at(points[i - 1] + along / 2.f).sized(length(along), thickness).turned(angleOf(along));
    }
    return trail;
}

void SlotLayouter::Refresh() {
    Refresh(slot_.symbolManager.GetSymbolMap());
}

void SlotLayouter::Refresh(const SymbolMap& strips) {
    // Holders are about to be destroyed, so effects and prizes must let go of them first. During a
    // spin this refuses, and the grid stays as it is.
    if (!slot_.releaseParts()) return;
    const SlotConfig& config = slot_.config;
    slot_.mainScreen->resize(visibleSize() + paddingMainScreen * 2.f);

    slot_.rows.clear();
    slot_.layoutRow->destroyChildren();
    for (int row = 0; row < config.totalRows(); ++row) {
        // One null for each reel, until a holder comes to rest here and writes its own entry by
        // reel index.
        slot_.rows.push_back({row, config.isHiddenRow(row), std::vector<SymbolHolder*>(config.reelLength),
                              slot_.skin.row.addTo(slot_.layoutRow, {visibleSize().x, cellSize().y})});
    }

    slot_.reels.clear();
    slot_.layoutReel->destroyChildren();
    for (int reel = 0; reel < config.reelLength; ++reel) {
        slot_.skin.reel.addTo(slot_.layoutReel, {sizeSymbol.x, visibleSize().y}).at(placeOnScreen(reel, 0).x, 0);
        slot_.reels.emplace_back(slot_, reel);
    }

    SetActiveLayout();
    slot_.symbolManager.ApplySymbolMap(strips);
    if (linkLineManagerTransformToMainScreen) {
        slot_.lineManager.node.at(slot_.mainScreen->position).sized(slot_.mainScreen->size);
    }
    slot_.Validate();
}

void SlotLayouter::SetActiveLayout() {
    // The reel's origin is the centre of row 0, hidden or not, so a holder's height of minus one
    // cell is the centre of row 1.
    for (const Reel& reel : slot_.reels) reel.node.at(placeOnScreen(reel.index, 0));
    for (const Row& row : slot_.rows) {
        row.node.at(0, placeOnScreen(0, row.index).y);
        row.node->show(!row.isHiddenRow || !slot_.config.advanced.disableHiddenRows);
    }
}

Vec2 SlotLayouter::cellCentre(int reel, int row) const {
    return slot_.mainScreen->toParent().apply(placeOnScreen(reel, row));
}

Vec2 SlotLayouter::visibleSize() const {
    return cellSize() * Vec2(slot_.config.reelLength, slot_.config.rows);
}

Vec2 SlotLayouter::placeOnScreen(int reel, int row) const {
    // With 5 reels, 3 visible rows, one hidden row on top and cells of 150, reel 0 and row 0 give
    // (75, -75) here and (-300, 300) below, where y is turned to point up.
    const Vec2 fromTopLeft = cellSize() * (Vec2(reel, row - slot_.config.hiddenTopRows) + 0.5f);
    return (fromTopLeft - visibleSize() / 2.f) * Vec2{1, -1};
}

}  // namespace darov::Rotaval
