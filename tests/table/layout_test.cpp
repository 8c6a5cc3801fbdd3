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

/// How much of `under`'s width `over` hides.
float hiddenShare(const Rect& under, const Rect& over) {
    const Rect both = under.intersection(over);
    return both.empty() ? 0 : both.size().x / under.size().x;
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

TEST_F(TableLayout, TheHandBoardShowsOnlyWholeRowsAtRestLitAndDragged) {
    sit("twoCard_2", {{{{4, 9}}}});
    const auto rowHeights = [&] {
        std::vector<float> heights;
        for (const SeenNode& row : seenWhere(drive(), [](const SeenNode& one) {
                 return one.sprite.starts_with("ingame_txt_board_") && !one.sprite.ends_with("_on");
             })) {
            heights.push_back(row.rect.size().y);
        }
        return heights;
    };
    const auto expectWholeRows = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<float> heights = rowHeights();
        ASSERT_EQ(heights.size(), 5u);
        for (const float height : heights) EXPECT_NEAR(height, heights.front(), 0.5f);
    };
    drive().wait(1.5);
    expectWholeRows("at rest");
    playUntil([&] { return cardsOf(2).size() == 2 && !visible("hiddenCardCover"); }, "the second card");
    drive().wait(1.2);
    expectWholeRows("on the row of 구사");
    const Vec2 grip = drive().find("jokboSprite").rect.centre();
    drive().drag(grip, grip - Vec2{0, 47}, 0.2);
    expectWholeRows("dragged by a row and a half");
}

class Squeeze : public TableTest {
protected:
    void expectClearOfTheButtonAndTheCardsBefore(std::string_view channel, std::vector<int> hand) {
        sit(channel, {{{hand}}});
        playUntil([&] { return drive().canTap("hiddenCardCover"); }, "the squeeze");
        const Rect button = drive().find("jokboOnOffButton").rect;
        const auto squeeze = seenWhere(drive(), [](const SeenNode& one) {
            return one.node->name == "hiddenCardCover" || one.sprite == "ingame_img_hand" ||
                   one.sprite == "ingame_img_finger";
        });
        ASSERT_EQ(squeeze.size(), 3u);
        const std::string squeezed = fmt::format("card2_{}", hand.size() - 1);
        const auto before = seenWhere(drive(), [&](const SeenNode& one) {
            return one.node->name.starts_with("card2_") && one.node->name != squeezed;
        });
        ASSERT_EQ(before.size(), hand.size() - 1);
        for (const SeenNode& part : squeeze) {
            EXPECT_FALSE(overlap(part.rect, button)) << part.sprite;
            // A card's left edge shows its month, and most of its picture. The palm's picture is mostly air.
            if (part.sprite == "ingame_img_hand") continue;
            for (const SeenNode& card : before) EXPECT_LE(hiddenShare(card.rect, part.rect), 0.25f) << part.sprite;
        }
    }
};

TEST_F(Squeeze, OfTheSecondCardCoversNeitherTheBoardsButtonNorTheFirst) {
    expectClearOfTheButtonAndTheCardsBefore("twoCard_2", {1, 2});
}

TEST_F(Squeeze, OfTheThirdCardCoversNeitherTheBoardsButtonNorTheOthers) {
    expectClearOfTheButtonAndTheCardsBefore("threeCard_2", {1, 2, 3});
}

TEST_F(TableLayout, TheFinalPairsChoiceLeavesNoHalfOfTheBoardInSight) {
    sit("threeCard_2", {{{{4, 104, 9}}}});
    const auto boardRows = [&] {
        return seenWhere(drive(), [](const SeenNode& one) { return one.sprite.starts_with("ingame_txt_board_"); });
    };
    playUntilVisible("resultCardSelectPop");
    EXPECT_THAT(boardRows(), testing::IsEmpty());
    drive().tap("jokboBack3");
    drive().wait(0.1);
    EXPECT_THAT(boardRows(), testing::Not(testing::IsEmpty()));
}

TEST_F(TableLayout, ThePlayersThreeCardsEachStayMostlyInSight) {
    sit("threeCard_2", {{{{1, 2, 3}}}});
    playUntil([&] { return cardsOf(2).size() == 3 && !visible("hiddenCardCover"); }, "the third card");
    drive().wait(1.2);
    auto cards = seenWhere(drive(), [](const SeenNode& one) { return one.node->name.starts_with("card2_"); });
    ASSERT_EQ(cards.size(), 3u);
    std::ranges::sort(cards, {}, [](const SeenNode& card) { return card.rect.min.x; });
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        EXPECT_LE(hiddenShare(cards[i].rect, cards[i + 1].rect), 0.2f) << i;
    }
}

}  // namespace
}  // namespace darov
