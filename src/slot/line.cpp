/*
 * Works out the cells that each line crosses, switches lines on and off, and builds their icon and
 * path animations. tracePath() turns a setup into rows, SetPaths() shifts them past the hidden
 * rows, and GetHoldersOnPath() looks up the cells for the hit check. After lines are added,
 * Validate() has to run to sort them, number them and set their paths. SwitchLine() changes both
 * the enabled flag and the look, the EffectSwitch methods only the look.
 */
#include "slot/line.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

constexpr float kDisabledOpacity = 0.5f;
constexpr float kDisableSeconds = 0.3f;

Color blend(Color from, Color to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

}  // namespace

// The first reel gets line.row and each step leads to the next reel. Row 0 with the steps 1, 1 on
// five reels gives 0, 1, 2, 2, 2 for Stay, 0, 1, 2, 3, 4 for Continue and 0, 1, 2, 1, 0 for
// PingPong. The rows are not held to the grid.
std::vector<int> tracePath(const LineSetup& line, int reels) {
    std::vector<int> steps = Util::StringToInts(line._path).value_or(std::vector{0});
    std::vector<int> path;
    int row = line.row;
    int sign = 1;
    for (std::size_t step = 0; std::ssize(path) < reels;) {
        path.push_back(row);
        row += steps[step] * sign;
        if (++step < steps.size()) continue;

        step = 0;
        switch (line.pathLoopMode) {
            case LoopMode::Stay: steps = {0}; break;
            case LoopMode::Continue: steps = {steps.back()}; break;
            case LoopMode::Loop: break;
            case LoopMode::PingPong:
                std::ranges::reverse(steps);
                sign = -sign;
                break;
        }
    }
    return path;
}

Line::Line(Spindrel& slot, LineSetup setup) : LineSetup(std::move(setup)), hitInfo(slot, *this), slot_(slot) {
    const LineSkin& skin = slot.skin.line;
    node = slot.lineManager.node->add().at(iconPosition);
    image = skin.icon.addTo(node, skin.iconSize);
    textIndex = node->add<Label>("", skin.number);
}

void Line::SetPaths(std::optional<int> offset) {
    paths = tracePath(*this, slot_.config.reelLength);
    for (int& pathRow : paths) pathRow += offset.value_or(slot_.config.hiddenTopRows);
}

Holders Line::GetHoldersOnPath() const {
    Holders holders;
    for (std::size_t reel = 0; reel < std::min(paths.size(), slot_.reels.size()); ++reel) {
        // This also stops at rows outside the grid, so it has to come before the lookup in rows.
        if (slot_.config.isHiddenRow(paths[reel])) break;
        SymbolHolder* holder = slot_.rows[paths[reel]].holders[reel];
        if (!holder) break;
        holders.push_back(holder);
    }
    return holders;
}

Color Line::color() const {
    const LineManager& manager = slot_.lineManager;
    const auto& stops = manager.gradientColor;
    if (stops.empty()) return {};
    const float position =
        std::clamp(static_cast<float>(order) / static_cast<float>(manager.lines.size() + 1), 0.f, 1.f);
    // With 9 lines, order 5 lies at 5 / 10 = 0.5, which with 3 stops is 1.0, exactly the second
    // stop. At the last stop the min below keeps the neighbour in range.
    const float stop = position * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(stop);
    return blend(stops[before], stops[std::min(before + 1, stops.size() - 1)], stop - std::floor(stop));
}

void Line::SwitchLine(bool enable, bool instant) {
    EffectSwitchLine(enable, instant);
    isLineEnabled = enable;
}

void Line::EffectSwitchLine(std::optional<bool> enable, bool instant) {
    // A flash still running would go on colouring the icon after the reset to white.
    if (iconFlash_) iconFlash_->complete();
    image->color = palette::kWhite;
    if (!enable.value_or(isLineEnabled)) return node->fadeTo(kDisabledOpacity, instant ? 0 : kDisableSeconds);

    node->fadeTo(1, 0);
    if (instant) return;
    const LineSwitchEffect& effect = slot_.effects.lineSwitchEffect;
    iconFlash_ = slot_.playEffect(timelineOf(HighlightLineIcon(effect.iconDuration, effect.iconColorEase)));
    slot_.playEffect(timelineOf(DrawPath(effect.pathDuration, effect.pathColorEase)));
}

Tween Line::DrawPath(float duration, Curve ease) const {
    // The node exists only once onStart has run, so the callbacks share a holder for it that draw
    // fills in.
    const auto trail = std::make_shared<Ref<Node>>();
    const auto draw = [this, trail] {
        // Beside the machine rather than in it, so that it also lies over lifted cells.
        std::vector<Vec2> points;
        for (int reel = 0; reel < std::ssize(paths); ++reel) {
            points.push_back(slot_.node->toParent().apply(slot_.layout.cellCentre(reel, paths[reel])));
        }
        *trail = slot_.skin.lineTrail.addTo(slot_.node->parent(), points, color()).atDepth(slot_.node->depth);
    };
    return {.duration = duration,
            .onStart = draw,
            .onComplete = [trail] { (*trail)->destroy(); },
            .onUpdate = [trail, ease](float progress) { (*trail)->opacity = ease.thereAndBack(progress); }};
}

Tween Line::HighlightLineIcon(float duration, Curve ease, int flashes) const {
    return {.duration = duration, .onUpdate = [=, this](float progress) {
                // With 10 flashes, progress 0.25 gives 2.5, the middle of the third flash. At
                // progress 1 the remainder is 0, so the icon ends as it began.
                const float amount = ease.thereAndBack(std::fmod(progress * static_cast<float>(flashes), 1.f));
                image->color = blend(palette::kWhite, color(), amount);
            }};
}

Line& LineManager::add(LineSetup setup) {
    return *lines.emplace_back(std::make_unique<Line>(slot_, std::move(setup)));
}

void LineManager::CreateLinesForWayGame() {
    if (!slot_.releaseParts()) return;
    lines.clear();
    node->destroyChildren();
    currentIndex = 0;

    const int rows = slot_.config.rows;
    int combinations = 1;
    // 3 rows on 5 reels give 81 combinations for each row on the first reel, 243 lines in all.
    for (int reel = 1; reel < slot_.config.reelLength; ++reel) combinations *= rows;

    for (int order = 0; order < rows * combinations; ++order) {
        LineSetup setup{.order = order, .row = order / combinations, ._path = ""};
        // The combination's digits in base `rows`, least significant first, are the rows on the other reels.
        int digits = order % combinations;
        // Order 5 with 3 rows and 5 reels starts on row 0 and has the digits 2, 1, 0, 0, so its
        // path is "2,-1,-1,0".
        for (int reel = 1, row = setup.row; reel < slot_.config.reelLength; ++reel, digits /= rows) {
            const int step = digits % rows - row;
            setup._path += (reel > 1 ? "," : "") + std::to_string(step);
            row += step;
        }
        const Line& line = add(std::move(setup));
        line.image->hide();
        line.textIndex->hide();
    }
    Validate();
}

void LineManager::Validate() {
    std::ranges::sort(lines, {}, [](const auto& line) { return line->order; });
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->textIndex->setText(std::to_string(i + 1));
    OnRefreshLayout();
}

void LineManager::OnRefreshLayout() {
    for (const auto& line : lines) line->SetPaths();
}

void LineManager::OnStartRound() {
    // A fresh record clears isProcessed, without which the line would not be checked again.
    for (const auto& line : lines) line->hitInfo = HitInfo(slot_, *line);
}

bool LineManager::SwitchLine(int index, bool enable, bool instant, bool force) {
    // force lifts only the condition of being between spins, not the range check.
    if (index < 0 || index >= std::ssize(lines) || !(force || slot_.isBetweenSpins())) return false;
    Line& line = *lines[index];
    if (slot_.debug.alwaysMaxLines) enable = true;
    if (index == 0 && slot_.config.firstLineAlwaysActive) {
        if (line.isLineEnabled) return false;
        enable = true;
    }
    line.SwitchLine(enable, instant);
    // The index just past the lines that are on, when they are switched in order: enabling 2 gives
    // 3, disabling 2 gives 2.
    currentIndex = enable ? index + 1 : index;
    slot_.callbacks.onLineSwitch({line, enable});
    return true;
}

void LineManager::SwitchAllLines(bool enable, bool instant, bool force) {
    // The count sets the round's cost, so it must not move when the lines do not.
    if (!(force || slot_.isBetweenSpins())) return;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) SwitchLine(enable ? i : count - 1 - i, enable, instant, true);
    // Set again here because a refused switch of the first line leaves the index alone, and
    // because there may be no lines at all.
    currentIndex = enable ? count : std::min(count, slot_.config.firstLineAlwaysActive ? 1 : 0);
}

void LineManager::EffectSwitchAllLines(std::optional<bool> enable, bool instant) {
    for (const auto& line : lines) line->EffectSwitchLine(enable, instant);
}

}  // namespace darov::Rotaval
