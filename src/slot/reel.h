#pragma once

#include "platform/scene/sprite.h"
#include "slot/modes.h"

namespace darov::Rotaval {

class Reel;

/// Where a holder at `y` comes to rest: on the next row line down, or on the one after when it is more than half-way
/// there, and `extraCells` further.
float stopDestination(float y, float cellSize, int extraCells = 0);

/// One moving cell of a reel.
class SymbolHolder {
public:
    SymbolHolder(Spindrel& slot, Reel& owner, float startY, int startIndex);

    Symbol* symbol() const;
    /// 0 at the top of the reel, negative downward.
    float y() const { return y_; }
    bool isMoving() const { return isSpinning || glide_; }

    void SetNextItem();
    void RefreshImage();

    void Accelerate();
    void Stop(float destY);
    void SnapToRow();
    void advance(float seconds);

    /// Shows the cell above the whole machine, clear of the screen's clipping, or back in its reel.
    void setLifted(bool lifted);
    Tween HighlightBorder(float duration);

    Reel& reel;
    int symbolIndex;
    float speed = 0;
    bool isSpinning = false;
    /// Made anew by setLifted().
    Ref<Sprite> image;
    Ref<Sprite> backgroundImage;

private:
    struct Glide {
        float from;
        float to;
        float duration;
        float elapsed = 0;
    };

    void scroll(float seconds);
    void glide(float seconds);
    void wrap();
    void place();

    Spindrel& slot_;
    Ref<Node> cell_;
    float y_;
    float depth_ = 0;
    float spinTime_ = 0;
    std::optional<Glide> glide_;
};

class Reel {
public:
    /// With an empty strip, and one holder fewer than the machine has rows.
    Reel(Spindrel& slot, int column);
    Reel(const Reel&) = delete;

    /// Shuffles the strip and deals it to the holders.
    void Validate();
    void Spin();
    void Stop();
    void RefreshHolders();
    void advance(float seconds);

    /// The wrap line: a holder that passes it comes in again at the top.
    float maxY() const;

    const int index;
    /// The strip index that was dealt last.
    int lastSymbol = -1;
    /// From Spin() until it is at rest.
    bool isSpinning = false;
    Strip symbols;
    Ref<Node> node;
    std::deque<SymbolHolder> holders;

private:
    Spindrel& slot_;
};

struct ReelInfo {
    Reel& reel;
    bool isFirstReel;
    bool isLastReel;
};

struct Row {
    /// From the top, hidden rows included.
    int index;
    bool isHiddenRow;
    /// For each reel, the holder that last came to rest here.
    std::vector<SymbolHolder*> holders;
    Ref<Node> node;
};

}  // namespace darov::Rotaval
