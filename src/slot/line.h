#pragma once

#include "platform/scene/label.h"
#include "slot/hit_info.h"

namespace darov::Rotaval {

/// What a path does when its steps run out.
enum class LoopMode { Stay, Continue, Loop, PingPong };

struct LineSetup {
    /// Lines are checked and numbered in this order.
    int order = 0;
    /// On the first reel, from the first visible row.
    int row = 0;
    /// The steps in rows from each reel to the next.
    std::string _path = "0";
    LoopMode pathLoopMode = LoopMode::Stay;
    /// From the centre of the machine's screen.
    Vec2 iconPosition{0};
};

/// The row on each reel, from the first visible row.
std::vector<int> tracePath(const LineSetup& line, int reels);

class Line : public LineSetup {
public:
    Line(Spindrel& slot, LineSetup setup);
    Line(const Line&) = delete;

    /// By default the offset is the number of hidden top rows.
    void SetPaths(std::optional<int> offset = {});
    /// Cut short where the path leaves the visible rows.
    Holders GetHoldersOnPath() const;
    Color color() const;

    void SwitchLine(bool enable, bool instant);
    /// Only the look; without `enable`, the line's own.
    void EffectSwitchLine(std::optional<bool> enable, bool instant);
    Tween DrawPath(float duration, Curve ease) const;
    Tween HighlightLineIcon(float duration, Curve ease, int flashes = 1) const;

    Ref<Node> node;
    Ref<Node> image;
    Ref<Label> textIndex;
    /// The row on each reel, hidden rows counted.
    std::vector<int> paths;
    HitInfo hitInfo;
    bool isLineEnabled = false;

private:
    Spindrel& slot_;
    SharedTimeline iconFlash_;
};

struct LineInfo {
    Line& line;
    bool isLineEnabled;
};

class LineManager {
public:
    LineManager(Spindrel& slot, Ref<Node> lineParent) : node(std::move(lineParent)), slot_(slot) {}

    Line& add(LineSetup setup);
    /// Replaces the lines with one for every way across the reels. Between spins only.
    void CreateLinesForWayGame();
    void Validate();
    void OnRefreshLayout();
    void OnStartRound();

    /// Returns whether it did. Unless forced, it does so only between spins and while the machine is not locked.
    bool SwitchLine(int index, bool enable, bool instant = false, bool force = false);
    bool EnableNextLine() { return SwitchLine(currentIndex, true); }
    bool DisableCurrentLine() { return SwitchLine(currentIndex - 1, false); }
    void SwitchAllLines(bool enable, bool instant = false, bool force = false);
    void EnableAllLines() { SwitchAllLines(true); }
    void DisableAllLines() { SwitchAllLines(false); }
    void EffectSwitchAllLines(std::optional<bool> enable, bool instant);

    int activeLines() const { return currentIndex; }

    const Ref<Node> node;
    std::vector<std::unique_ptr<Line>> lines;
    int currentIndex = 0;
    /// Evenly spaced from the first line to the last.
    std::vector<Color> gradientColor{palette::kGold};
    /// The chains that have paid in this round of a way game.
    std::vector<Holders> allHitHolders;

private:
    Spindrel& slot_;
};

}  // namespace darov::Rotaval
