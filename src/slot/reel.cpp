/*
 * Moves a reel's symbols with a fixed ring of holders that fall, pass the bottom and come in again
 * at the top with the next symbol of the strip. In each frame a moving reel advances its holders,
 * which either scroll at speed or glide to a stop. A holder that comes to rest snaps to a row line
 * and enters itself in the machine's rows, so the rows must exist before a strip is dealt.
 */
#include "slot/reel.h"

#include "platform/host/host.h"
#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

ReelInfo infoOf(Reel& reel, const Spindrel& slot) {
    return {reel, reel.index == 0, reel.index == std::ssize(slot.reels) - 1};
}

}  // namespace

// Heights are negative, so the ceiling gives the line above. With cells of 150, a holder at -160
// is 10 below the line at -150 and goes to -300, while one at -240 is 90 below it and goes on to
// -450. A holder exactly on a line still moves a whole cell.
float stopDestination(float y, float cellSize, int extraCells) {
    const float lineAbove = std::ceil(y / cellSize);
    const int cells = (lineAbove * cellSize - y > cellSize / 2 ? 2 : 1) + extraCells;
    return cellSize * (lineAbove - static_cast<float>(cells));
}

SymbolHolder::SymbolHolder(Spindrel& slot, Reel& owner, float startY, int startIndex)
    : reel(owner), symbolIndex(startIndex), slot_(slot), y_(startY) {
    setLifted(false);
}

Symbol* SymbolHolder::symbol() const {
    return symbolIndex < std::ssize(reel.symbols) ? reel.symbols[symbolIndex] : nullptr;
}

void SymbolHolder::SetNextItem() {
    symbolIndex = reel.lastSymbol = reel.lastSymbol + 1 < std::ssize(reel.symbols) ? reel.lastSymbol + 1 : 0;
    RefreshImage();

    // The new depth lies just outside the range in use. It reaches the cell only at the next
    // place(), which follows both in a wrap and in a deal.
    const auto [back, front] = std::ranges::minmax_element(reel.holders, {}, &SymbolHolder::depth_);
    switch (slot_.config.sortSymbolTransform) {
        case HolderSortMode::DoNotSort: break;
        case HolderSortMode::AppearAsLastSibling: depth_ = front->depth_ + 1; break;
        case HolderSortMode::AppearAsFirstSibling: depth_ = back->depth_ - 1; break;
    }
    slot_.callbacks.onNewSymbolAppear(*this);
}

void SymbolHolder::RefreshImage() {
    const Symbol* shown = symbol();
    image->stopFrames();
    image->setSprite(shown ? shown->sprite : "");
    backgroundImage->setSprite(shown ? shown->backgroundSprite : "");
    if (shown) image->playFrames(shown->animator.frames, shown->animator.framesPerSecond);
}

void SymbolHolder::Accelerate() {
    glide_.reset();
    speed = spinTime_ = 0;
    isSpinning = true;
}

void SymbolHolder::Stop(float destY) {
    isSpinning = false;
    glide_ = {y_, destY, slot_.currentMode().reelStopTime};
}

void SymbolHolder::SnapToRow() {
    const float cellSize = slot_.layout.cellSize().y;
    const int row = std::clamp(static_cast<int>(std::lround(-y_ / cellSize)), 0, slot_.config.totalRows() - 1);
    y_ = -cellSize * static_cast<float>(row);
    glide_.reset();
    // There is one holder fewer than rows, so at least one row is not written and keeps its
    // earlier pointer, or null.
    slot_.rows[row].holders[reel.index] = this;
    place();
}

void SymbolHolder::advance(float seconds) {
    if (isSpinning) {
        scroll(seconds);
    } else if (glide_) {
        glide(seconds);
    }
}

void SymbolHolder::scroll(float seconds) {
    const SlotMode& mode = slot_.currentMode();
    spinTime_ += seconds;
    speed = mode.reelMaxSpeed * mode.reelAccelerateEase(progressOf(spinTime_, mode.reelAccelerateTime));
    y_ -= speed * seconds;
    while (y_ < reel.maxY()) wrap();
    place();
}

void SymbolHolder::glide(float seconds) {
    glide_->elapsed += seconds;
    const float progress = progressOf(glide_->elapsed, glide_->duration);
    y_ = std::lerp(glide_->from, glide_->to, slot_.currentMode().reelStopEase(progress));
    // Also on the last step, which in a long frame may be the whole way.
    while (y_ < reel.maxY() - slot_.config.magrinBottomRow) {
        wrap();
        // The rest of the way is measured from the top again. With four cells of 150, a holder
        // bound for -750 that wraps at -620 goes on from -20 to -150 in the time that is left.
        glide_ = {y_, glide_->to - reel.maxY(), glide_->duration - glide_->elapsed};
    }
    if (progress < 1) return place();
    SnapToRow();
}

void SymbolHolder::wrap() {
    // The wrap line is negative, so this lifts the holder by the reel's height. It keeps the
    // overshoot, and with it the even spacing between holders.
    y_ -= reel.maxY();
    SetNextItem();
}

void SymbolHolder::place() {
    cell_->setPositionIn(*reel.node, {0, y_});
    if (cell_->parent() == reel.node.get()) cell_->depth = depth_;
    // The screen clips to an upright box, which would let hidden rows show while the machine turns.
    const float reach = (slot_.mainScreen->size.y + slot_.layout.sizeSymbol.y) / 2;
    // With three visible rows of 150 and no padding the reach is 300. The hidden row next to them
    // has its centre at exactly 300, so it is not shown.
    cell_->show(std::abs(reel.node->position.y + y_) < reach);
}

// Height, depth and symbol live in the holder, so the new cell takes over where the destroyed one
// was.
void SymbolHolder::setLifted(bool lifted) {
    if (cell_) cell_->destroy();
    cell_ = (lifted ? slot_.node : reel.node)->add();
    if (slot_.skin.symbolHolder.faceFront) cell_.turned(-angleOf(cell_->toScreen().xAxis));
    backgroundImage = cell_->add<Sprite>().sized(slot_.layout.sizeSymbol);
    image = cell_->add<Sprite>().sized(slot_.layout.sizeSymbol);
    RefreshImage();
    place();
}

Tween SymbolHolder::HighlightBorder(float duration) {
    const auto border = std::make_shared<Ref<Node>>();
    // A cell on two hit lines may be made anew under a running flash.
    return {.duration = duration,
            .onStart = [this, border] { *border = slot_.skin.symbolBorder.addTo(image, image->size).faded(0); },
            .onComplete =
                [border] {
                    if (*border) (*border)->destroy();
                },
            .onUpdate =
                [border](float progress) {
                    if (*border) (*border)->opacity = Curve(Ease::OutCubic).thereAndBack(progress);
                }};
}

Reel::Reel(Spindrel& slot, int column)
    : index(column), symbols(slot.config.symbolsPerReel), node(slot.layoutReel->add()), slot_(slot) {
    // With five rows, four holders start on rows 1 to 4. The strip runs upward: the lowest holder
    // has index 0, the highest 3.
    const int count = slot.config.totalRows() - 1;
    for (int i = 0; i < count; ++i) {
        holders.emplace_back(slot, *this, -slot.layout.cellSize().y * static_cast<float>(i + 1), count - 1 - i);
    }
}

void Reel::Validate() {
    host().random().shuffle(symbols);
    std::ranges::replace(symbols, static_cast<Symbol*>(nullptr), slot_.skin.defaultSymbol);
    if (symbols.empty() || holders.empty()) return;

    const int length = static_cast<int>(symbols.size());
    const int position = slot_.config.advanced.initialReelPosition;
    // One before the wanted position, since SetNextItem() steps first. On a strip of 20, position
    // 23 gives 2, and the lowest holder of a new reel is dealt 3.
    lastSymbol = position < 0 ? host().random().between(0, length - 1) : position % length - 1;
    for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder) holder->SetNextItem();
    for (SymbolHolder& holder : holders) holder.SnapToRow();
}

void Reel::Spin() {
    slot_.callbacks.onReelStart(infoOf(*this, slot_));
    for (SymbolHolder& holder : holders) holder.Accelerate();
    isSpinning = true;
}

void Reel::Stop() {
    if (holders.empty()) return;
    const float cellSize = slot_.layout.cellSize().y;
    // There are holders, so there are at least two rows and the upper limit cannot fall below
    // zero.
    const int extraCells = std::clamp(slot_.currentMode().reelStopDistance - 1, 0, slot_.config.totalRows() - 2);

    // One holder decides for all. Asked one by one, two that stand half-way between lines could round apart and leave
    // a row empty.
    const float travel = stopDestination(holders.front().y(), cellSize, extraCells) - holders.front().y();
    for (SymbolHolder& holder : holders) holder.Stop(cellSize * std::round((holder.y() + travel) / cellSize));
    // Stays set until advance() finds every holder at rest. The callback below therefore tells of
    // the start of the stop, not of its end.
    isSpinning = true;
    slot_.callbacks.onReelStop(infoOf(*this, slot_));
}

void Reel::RefreshHolders() {
    for (SymbolHolder& holder : holders) holder.RefreshImage();
}

void Reel::advance(float seconds) {
    if (!isSpinning) return;
    // Lowest first, so that two that wrap in one frame keep the strip's order.
    std::vector<SymbolHolder*> order;
    for (SymbolHolder& holder : holders) order.push_back(&holder);
    std::ranges::sort(order, {}, &SymbolHolder::y);
    for (SymbolHolder* holder : order) holder->advance(seconds);
    isSpinning = std::ranges::any_of(holders, &SymbolHolder::isMoving);
}

float Reel::maxY() const {
    return -slot_.layout.cellSize().y * static_cast<float>(holders.size());
}

}  // namespace darov::Rotaval
