/*
 * Scrolls, taps and shrinks lists on both axes, and compares the rows in view with what plain
 * arithmetic on item numbers predicts. The fixture's callbacks read count and write rowsMade and
 * picked, so a test changes count, calls Refresh() and looks at the result.
 */
#include "core/ui/list_view.h"

#include "platform/scene/label.h"
#include "support/host_test.h"

namespace darov {
namespace {

struct Row : Node {
    Row() { size = {190, 50}; }
    Ref<Label> label = add<Label>();
};

class ListViewTest : public HostTest, public testing::WithParamInterface<Axis> {
protected:
    ListViewTest() {
        list->m_ItemPadding = {10, 10};
        list->OnGetItemCount = [this] { return count; };
        list->OnCreateItem = [this](const Ref<Row>& row) {
            ++rowsMade;
            // The index is looked up at the tap, not stored when the row is made, because a pooled
            // row shows different items as the list scrolls.
            row.onTap({"pick", [this, row] { picked = list->indexOf(*row); }});
        };
        list->OnUpdateItem = [](int index, Row& row) { row.label->setText("item " + std::to_string(index)); };
        list->Init();
    }

    std::set<int> shownItems() const {
        std::set<int> items;
        for (const SeenNode& seen : drive.visibleNodes()) {
            // A row's node is named after its item's number, which stoi relies on. The "pick"
            // action tells rows from other visible nodes.
            if (seen.node->action == "pick") items.insert(std::stoi(seen.node->name));
        }
        return items;
    }

    int count = 1001;
    int rowsMade = 0;
    int picked = -1;
    Ref<CUIListView<Row>> list = engine.stage()->add<CUIListView<Row>>(Vec2{400, 200}, GetParam());
};

TEST_P(ListViewTest, ShowsExactlyWhatIsInViewWithAFixedPool) {
    const bool vertical = GetParam() == Axis::Vertical;
    // Rows of 190 by 50 with gaps of 10 take steps of 200 by 60, so a view of 400 by 200 fits two
    // across or three down.
    const int perLine = vertical ? 2 : 3;
    const float step = vertical ? 60 : 200;
    const float view = vertical ? 200 : 400;
    const int pool = rowsMade;
    for (const float offset : {0.f, 37.f, 5'013.f, 4'990.f, 211.f, list->maxOffset(), 12.f}) {
        list->scrollTo(offset);
        std::set<int> expected;
        for (int item = 0; item < count; ++item) {
            // Vertical rows begin at the top edge; horizontal ones sit in the middle of their steps.
            const float start = static_cast<float>(item / perLine) * step + (vertical ? 0 : 5);
            if (start + step - 10 > offset && start < offset + view) expected.insert(item);
        }
        EXPECT_EQ(shownItems(), expected) << offset;
    }
    EXPECT_EQ(rowsMade, pool);
    // At most five lines of two, or three lines of three, can be in view at once, so twelve rows
    // leave a little to spare.
    EXPECT_LE(pool, 12);
}

TEST_P(ListViewTest, FollowsItsItemsWhenTheyDwindle) {
    list->scrollTo(list->maxOffset());
    drive.tapText("item 1000");
    EXPECT_EQ(picked, 1000);

    // Without a Refresh() the row of item 1000 is still there to tap, but its item no longer
    // exists, so indexOf() must answer -1.
    count = 1000;
    drive.tap("1000");
    EXPECT_EQ(picked, -1);

    // A few lines fewer: the view stands at the new end at once, and the rows there are shown.
    count = 995;
    list->Refresh();
    EXPECT_EQ(list->offset(), list->maxOffset());
    EXPECT_TRUE(shownItems().contains(994));
    list->scrollTo(211);
    count = 500;
    list->Refresh();
    EXPECT_EQ(list->offset(), 211);

    count = 2;
    list->Refresh();
    drive.drag({640, 360}, {500, 220}, 0.2);
    EXPECT_EQ(shownItems(), (std::set{0, 1}));
    EXPECT_EQ(list->offset(), 0);
}

using ListViewGapTest = HostTest;

TEST_F(ListViewGapTest, AVerticalListEndsAtItsLastRow) {
    // Four rows of 50 with gaps of 10 between them fill 230 exactly.
    const auto list = engine.stage()->add<CUIListView<Row>>(Vec2{200, 230});
    list->m_ItemPadding = {0, 10};
    int count = 4;
    list->OnGetItemCount = [&] { return count; };
    list->OnUpdateItem = [](int, Row&) {};
    list->Init();
    EXPECT_EQ(list->maxOffset(), 0) << "it cannot be dragged";

    count = 5;
    list->Refresh();
    list->scrollTo(list->maxOffset());
    // Five rows and four gaps take 290, which is 60 more than the view.
    EXPECT_EQ(list->maxOffset(), 60);
    EXPECT_FLOAT_EQ(drive.find("4").rect.max.y, 360 + 115) << "the last row ends at the view's edge";
}

INSTANTIATE_TEST_SUITE_P(Axes, ListViewTest, testing::Values(Axis::Vertical, Axis::Horizontal));

}  // namespace
}  // namespace darov
