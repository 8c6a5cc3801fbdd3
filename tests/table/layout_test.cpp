#include <fmt/core.h>

#include "support/crowded_table.h"
#include "table_test.h"

namespace darov {
namespace {

using TableLayout = TableTest;

// The mat's edges in the table's picture, and the picture's design height.
constexpr Rect kFelt{{58, 74}, {1222, 714}};
constexpr float kPictureHeight = 720;

bool overlap(const Rect& a, const Rect& b) {
    return !a.intersection(b).empty();
}

std::vector<SeenNode> seenWhere(Driver& drive, const std::function<bool(const SeenNode&)>& wanted) {
    std::vector<SeenNode> seen = drive.visibleNodes();
    std::erase_if(seen, [&](const SeenNode& one) { return !wanted(one); });
    return seen;
}

TEST_F(TableLayout, TheLongestOwnNicknameIsShrunkNoMoreThanToASizeThatReads) {
    for (const char* nickname : {"뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁", "WWWWWWWWWWWW"}) {
        SCOPED_TRACE(nickname);
        launch();
        account().nickname = nickname;
        script() = standin::TableScript::calm(2);
        sit("twoCard_1");
        playUntil([&] { return cardsOf(2).size() == 2; }, "both cards");
        const SeenNode name = drive().find("nicknameText2");
        ASSERT_EQ(name.text, nickname);
        // Drawn at 18 and enlarged with the panel by 1.12: a tenth less still reads.
        EXPECT_GE(name.rect.size().y, 18.f);
        for (const SeenNode& card :
             seenWhere(drive(), [](const SeenNode& one) { return one.node->name.starts_with("card2_"); })) {
            EXPECT_FALSE(overlap(card.rect, name.rect)) << card.node->name;
        }
    }
}

TEST_F(TableLayout, TheWholePoolOfChipsLiesOnTheFelt) {
    launch();
    openCrowdedTable(drive());
    throwEveryChip();
    drive().wait(0.7);
    const Rect picture = drive().find("background").rect;
    const float scale = picture.size().y / kPictureHeight;
    const Rect felt{picture.min + kFelt.min * scale, picture.min + kFelt.max * scale};
    const auto chips = seenWhere(drive(), [](const SeenNode& one) { return one.sprite.starts_with("img_chip_"); });
    ASSERT_EQ(chips.size(), 1000u);
    for (const SeenNode& chip : chips) {
        ASSERT_EQ(chip.rect.intersection(felt), chip.rect)
            << fmt::format("a chip at {}, {}", chip.rect.min.x, chip.rect.min.y);
    }
}

}  // namespace
}  // namespace darov
