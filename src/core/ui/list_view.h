#pragma once

#include "platform/ui/scroll_view.h"

namespace darov {

/// The recycling behind CUIListView, apart from the type of its rows.
class RecyclingList : public ScrollView {
public:
    /// Builds the pool, dropping an earlier one, and shows the items from the first.
    void Init();
    void Clear();
    /// Back to the first item.
    void Reset();
    /// After the items or their number have changed. The view stays where it is, or at the new end when it was past
    /// that.
    void Refresh();

    float GetContentsSize() const;
    /// The item that a row shows; -1 when it is past the end.
    int indexOf(const Node& row) const;

    std::function<int()> OnGetItemCount;
    /// The gaps between columns and between rows.
    Vec2 m_ItemPadding{0};
    /// Lines kept in the pool beyond those that fit the view.
    int m_AddRowORColumn = 2;

protected:
    RecyclingList(Vec2 viewSize, Axis axis);

    virtual Ref<Node> makeRow() = 0;
    virtual void fillRow(int index, Node& row) = 0;

private:
    struct CListViewItem {
        int m_Index = -1;
        Ref<Node> m_RowObject;
    };

    int itemCount() const { return OnGetItemCount ? OnGetItemCount() : 0; }
    int lineCount() const { return (itemCount() + itemsPerLine_ - 1) / itemsPerLine_; }
    /// The index of the scrolling axis in a Vec2.
    int along() const { return axis() == Axis::Horizontal ? 0 : 1; }
    Vec2 placeOf(int index) const;
    void bindRows(bool all);

    std::vector<CListViewItem> m_listItem;
    Vec2 m_TotalItemSize{1};
    int itemsPerLine_ = 1;
};

/// A scrolling list or grid of any number of items, shown with a small fixed pool of rows. `Row` is a node that builds
/// and sizes itself; each row is named by the index of the item it shows.
template <class Row>
class CUIListView : public RecyclingList {
public:
    explicit CUIListView(Vec2 viewSize, Axis axis = Axis::Vertical) : RecyclingList(viewSize, axis) {}

    /// Once for each pooled row: the place to bind its controls, which ask indexOf(row) when they are tapped.
    std::function<void(Ref<Row>)> OnCreateItem;
    std::function<void(int, Row&)> OnUpdateItem;

private:
    Ref<Node> makeRow() override {
        const Ref<Row> row = content()->template add<Row>();
        fire(OnCreateItem, row);
        return row;
    }

    void fillRow(int index, Node& row) override { OnUpdateItem(index, static_cast<Row&>(row)); }
};

}  // namespace darov
