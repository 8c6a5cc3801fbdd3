/*
 * Shows a long list through a small pool of rows that are moved and refilled as the view scrolls.
 * Init() sets the row size and line width that the later steps divide by, so it comes before
 * Refresh(). Scrolling refills only rows whose index changed, while Refresh() refills the whole
 * window.
 */
#include "core/ui/list_view.h"

namespace darov {

RecyclingList::RecyclingList(Vec2 viewSize, Axis axis) : ScrollView(viewSize, axis) {
    onMove = [this] { bindRows(false); };
}

void RecyclingList::Init() {
    Clear();
    // The first row is made ahead of the pool because its size stands for all the others.
    m_listItem.push_back({.m_RowObject = makeRow()});
    m_TotalItemSize = m_listItem.front().m_RowObject->size + m_ItemPadding;

    const auto fitting = [this](int axisIndex) {
        // At least 1, so that a row much larger than the view cannot bring a division by zero.
        return std::max(1, static_cast<int>(std::lround(size[axisIndex] / m_TotalItemSize[axisIndex])));
    };
    itemsPerLine_ = fitting(1 - along());
    // A whole number of lines, which bindRows() relies on.
    const int poolSize = itemsPerLine_ * (fitting(along()) + m_AddRowORColumn);
    while (std::ssize(m_listItem) < poolSize) m_listItem.push_back({.m_RowObject = makeRow()});
    Reset();
}

void RecyclingList::Clear() {
    content()->destroyChildren();
    m_listItem.clear();
}

void RecyclingList::Reset() {
    scrollTo(0);
    Refresh();
}

void RecyclingList::Refresh() {
    setContentLength(GetContentsSize());
    // A list that has become shorter may leave the view beyond its new end.
    if (offset() > maxOffset()) scrollTo(maxOffset());
    bindRows(true);
}

// A vertical list ends at its last row; a horizontal one keeps half a gap at either end.
float RecyclingList::GetContentsSize() const {
    const float length = static_cast<float>(lineCount()) * m_TotalItemSize[along()];
    return axis() == Axis::Vertical ? std::max(0.f, length - m_ItemPadding.y) : length;
}

int RecyclingList::indexOf(const Node& row) const {
    const auto item =
        std::ranges::find(m_listItem, &row, [](const CListViewItem& one) { return one.m_RowObject.get(); });
    // Pool rows past the end of the list are hidden but keep an index, hence the check against the
    // count.
    return item != m_listItem.end() && item->m_Index < itemCount() ? item->m_Index : -1;
}

Vec2 RecyclingList::placeOf(int index) const {
    const int line = index / itemsPerLine_;
    const int across = 1 - along();
    const float step = m_TotalItemSize[along()];
    const float lead = axis() == Axis::Vertical ? (step - m_ItemPadding.y) / 2 : step / 2;
    Vec2 fromCentre;
    fromCentre[along()] = static_cast<float>(line) * step + lead - size[along()] / 2;
    // Centres the line on the view: three items lie at -1, 0 and 1 steps, two at -0.5 and 0.5.
    fromCentre[across] =
        static_cast<float>(2 * (index % itemsPerLine_) + 1 - itemsPerLine_) / 2 * m_TotalItemSize[across];
    // Lines count downward while y grows upward.
    return {fromCentre.x, -fromCentre.y};
}

// The pool is a window of whole lines, centred on the view. Item i always takes row i modulo the pool's size, so moving
// the window by a line rebinds only that line.
void RecyclingList::bindRows(bool all) {
    const int poolSize = static_cast<int>(m_listItem.size());
    const int poolLines = poolSize / itemsPerLine_;
    const float centreLine = (offset() + size[along()] / 2) / m_TotalItemSize[along()];
    const auto wantedLine = static_cast<int>(std::lround(centreLine - static_cast<float>(poolLines) / 2));
    const int first = std::clamp(wantedLine, 0, std::max(0, lineCount() - poolLines)) * itemsPerLine_;

    const int count = itemCount();
    for (int index = first; index < first + poolSize; ++index) {
        CListViewItem& item = m_listItem[index % poolSize];
        // The exchange stands first so that the new index is stored even when `all` is true.
        if (std::exchange(item.m_Index, index) == index && !all) continue;
        item.m_RowObject.named(std::to_string(index)).at(placeOf(index))->show(index < count);
        if (index < count) fillRow(index, *item.m_RowObject);
    }
}

}  // namespace darov
