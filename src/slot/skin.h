#pragma once

#include "platform/scene/label.h"
#include "slot/symbol.h"

namespace darov::Rotaval {

/// A picture that the machine stretches to whatever size it needs. Without a sprite it shows nothing.
struct Decal {
    std::string sprite;
    Color color;

    Ref<Node> addTo(const Ref<Node>& parent, Vec2 size) const;
};

struct LineSkin {
    Decal icon;
    Vec2 iconSize{36};
    TextStyle number{.size = 20, .color = palette::kLacquer, .font = Font::Bold};
};

struct HolderSkin {
    /// Keeps the symbols upright on a machine that is turned, as one whose reels run sideways.
    bool faceFront = false;
};

struct TrailSkin {
    /// Stretched along each stretch; plain colour when empty.
    std::string sprite;
    Rect uvRect = kWhole;
    float thickness = 2;
    /// Shifts every point.
    Vec2 margin{0};

    Ref<Node> addTo(const Ref<Node>& parent, std::span<const Vec2> points, Color color) const;
};

struct PayTableSkin {
    Decal background;
    Vec2 size{240, 128};
    Vec2 spacing{12};
    int columns = 4;
    TextStyle chain{.size = 20, .color = palette::kMuted};
    TextStyle payout{.size = 20, .color = palette::kGold, .font = Font::Bold};
};

/// What the machine's parts look like.
struct SkinManager {
    /// Fills empty strip positions.
    Symbol* defaultSymbol = nullptr;
    LineSkin line;
    HolderSkin symbolHolder;
    /// Backgrounds.
    Decal row;
    Decal reel;
    TrailSkin lineTrail;
    Decal symbolBorder;
    PayTableSkin paytableItem;
};

class SlotLayouter {
public:
    explicit SlotLayouter(Spindrel& slot) : slot_(slot) {}

    /// Builds the reels and rows anew from the configuration and the skin, keeping the strips. Between spins only.
    void Refresh();
    /// Builds them with these strips.
    void Refresh(const SymbolMap& strips);
    /// Puts the reels and rows in their places and hides the hidden rows.
    void SetActiveLayout();

    Vec2 cellSize() const { return sizeSymbol + spacingSymbol; }
    /// In the machine's own space; `row` counts the hidden ones.
    Vec2 cellCentre(int reel, int row) const;

    Vec2 sizeSymbol{150};
    Vec2 spacingSymbol{0};
    /// On each side of the visible cells.
    Vec2 paddingMainScreen{0};
    bool linkLineManagerTransformToMainScreen = true;

private:
    Vec2 visibleSize() const;
    Vec2 placeOnScreen(int reel, int row) const;

    Spindrel& slot_;
};

}  // namespace darov::Rotaval
