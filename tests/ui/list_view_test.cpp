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
            row.onTap({"pick", [this, row] { picked = list->indexOf(*row); }});
        };
        list->OnUpdateItem = [](int index, Row& row) { row.label->setText("item " + std::to_string(index)); };
        list->Init();
    }

    std::set<int> shownItems() const {
        std::set<int> items;
        for (const SeenNode& seen : drive.visibleNodes()) {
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
    const int perLine = vertical ? 2 : 3;
    const float step = vertical ? 60 : 200;
    const float view = vertical ? 200 : 400;
    const int pool = rowsMade;
    for (const float offset : {0.f, 37.f, 5'013.f, 4'990.f, 211.f, list->maxOffset(), 12.f}) {
        list->scrollTo(offset);
        std::set<int> expected;
        for (int item = 0; item < count; ++item) {
            const float start = static_cast<float>(item / perLine) * step + 5;
            if (start + step - 10 > offset && start < offset + view) expected.insert(item);
        }
        EXPECT_EQ(shownItems(), expected) << offset;
    }
    EXPECT_EQ(rowsMade, pool);
    EXPECT_LE(pool, 12);
}

TEST_P(ListViewTest, FollowsItsItemsWhenTheyDwindle) {
    list->scrollTo(list->maxOffset());
    drive.tapText("item 1000");
    EXPECT_EQ(picked, 1000);

    count = 1000;
    drive.tap("1000");
    EXPECT_EQ(picked, -1);

    count = 2;
    list->Refresh();
    drive.drag({640, 360}, {500, 220}, 0.2);
    EXPECT_EQ(shownItems(), (std::set{0, 1}));
    EXPECT_EQ(list->offset(), 0);
}

INSTANTIATE_TEST_SUITE_P(Axes, ListViewTest, testing::Values(Axis::Vertical, Axis::Horizontal));

}  // namespace
}  // namespace darov
