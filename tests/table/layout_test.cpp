/*
 * Measures where things are drawn at the table and checks that they stay readable, whole and clear
 * of each other. The tests bring the game to a certain moment, take the rectangles of the visible
 * nodes and compare them in window pixels. Some do so in three window shapes, where sizes given in
 * design pixels must first be scaled. Waits before a measurement let movements end, as a rectangle
 * taken on the way would say nothing about the place of rest.
 */
#include <fmt/core.h>

#include "standin/account.h"
#include "support/crowded_table.h"
#include "table_test.h"

namespace darov {
namespace {

using TableLayout = TableTest;

// The mat's edges in the table's picture, and the picture's design height.
constexpr Rect kFelt{{58, 74}, {1222, 714}};
// The felt is measured in a picture of this height, so the height on screen divided by it gives
// the scale for both directions.
constexpr float kPictureHeight = 720;

bool overlap(const Rect& a, const Rect& b) {
    return !a.intersection(b).empty();
}

/// How much of `under`'s width `over` hides.
float hiddenShare(const Rect& under, const Rect& over) {
    // Only widths are compared, so a card touched at one corner counts as hidden over the whole
    // height there. With 25 of 100 pixels covered the share is 0.25.
    const Rect both = under.intersection(over);
    return both.empty() ? 0 : both.size().x / under.size().x;
}

// Works on a copy of the visible nodes and keeps their order, so callers that need them from left
// to right have to sort.
std::vector<SeenNode> seenWhere(Driver& drive, const std::function<bool(const SeenNode&)>& wanted) {
    std::vector<SeenNode> seen = drive.visibleNodes();
    std::erase_if(seen, [&](const SeenNode& one) { return !wanted(one); });
    return seen;
}

// Moves all four edges outwards, so a gap demanded between two things needs to be added to one of
// them only.
Rect grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

bool inside(const Rect& inner, const Rect& outer) {
    // Cutting to the outer rectangle must change nothing, so a shared edge still counts as inside.
    return inner.intersection(outer) == inner;
}

/// The design's shape, a wide phone's and a tablet's: the table fills each of them.
class AtEveryShape : public TableTest {
protected:
    /// From a fresh start in each shape, with two quiet opponents.
    void forEachShape(const std::function<void()>& check) {
        // The window's size has to be set before the start that uses it, and the calm script after
        // it. The check then takes a seat itself and may still change the script.
        for (bool first = true; const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
            SCOPED_TRACE(fmt::format("{}x{}", width, height));
            options.host.windowWidth = width;
            options.host.windowHeight = height;
            // The first start makes the returning player that the later ones find.
            if (!std::exchange(first, false)) launch();
            script() = standin::TableScript::calm(2);
            check();
        }
    }

    /// Design pixels in the window, by the lesser stretch.
    float pixels(float design) {
        // Where the background fills a window of 2400 by 1080, the stretches are 1.875 and 1.5, so
        // 8 design pixels become 12. Taking the lesser keeps a demanded gap or text size from
        // growing with the width alone.
        const Vec2 stretch = drive().find("background").rect.size() / kDesignSize;
        return design * std::min(stretch.x, stretch.y);
    }

    void expectApart(std::string_view over, std::initializer_list<std::string_view> under, float gap = 0) {
        // The gap is added around the first node alone and holds on all its sides; with 0 the two
        // may stand edge to edge.
        const Rect mine = grown(drive().find(over).rect, pixels(gap));
        for (const std::string_view other : under) EXPECT_FALSE(overlap(mine, drive().find(other).rect)) << other;
    }
};

TEST_F(TableLayout, TheLongestOwnNicknameIsShrunkNoMoreThanToASizeThatReads) {
    // One name has dense syllables and the other the widest Latin letters, so both the legibility
    // and the width are put to the test.
    for (const char* nickname : {"뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁", "WWWWWWWWWWWW"}) {
        SCOPED_TRACE(nickname);
        launch();
        account().nickname = nickname;
        script() = standin::TableScript::calm(2);
        sit("twoCard_1");
        playUntil([&] { return cardsOf(2).size() == 2; }, "both cards");
        const SeenNode name = drive().find("nicknameText2");
        // The name must be there in full: one cut short would easily pass the check of its height.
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
    // With the picture 1080 pixels high the scale is 1.5, and the felt's left edge lies 58 * 1.5 =
    // 87 pixels from that of the picture.
    const float scale = picture.size().y / kPictureHeight;
    const Rect felt{picture.min + kFelt.min * scale, picture.min + kFelt.max * scale};
    const auto chips = seenWhere(drive(), [](const SeenNode& one) { return one.sprite.starts_with("img_chip_"); });
    // The full number is asked for first, as a chip that was never drawn could not be found off
    // the felt.
    ASSERT_EQ(chips.size(), 1000u);
    for (const SeenNode& chip : chips) {
        // Stops at the first stray chip, which keeps one wrong scale from filling the log with a
        // thousand failures.
        ASSERT_EQ(chip.rect.intersection(felt), chip.rect)
            << fmt::format("a chip at {}, {}", chip.rect.min.x, chip.rect.min.y);
    }
}

TEST_F(TableLayout, TheHandBoardShowsOnlyWholeRowsAtRestLitAndDragged) {
    sit("twoCard_2", {{{{4, 9}}}});
    // Collects the heights of the unlit rows. The lit picture is left out, because it belongs to a
    // row that is already counted.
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
        // A row cut off at the board's edge would be lower than the others, so equal heights mean
        // whole rows; half a pixel is allowed for rounding.
        for (const float height : heights) EXPECT_NEAR(height, heights.front(), 0.5f);
    };
    drive().wait(1.5);
    expectWholeRows("at rest");
    playUntil([&] { return cardsOf(2).size() == 2 && !visible("hiddenCardCover"); }, "the second card");
    drive().wait(1.2);
    expectWholeRows("on the row of 구사");
    const Vec2 grip = drive().find("jokboSprite").rect.centre();
    // The drag ends between two rows on purpose: 47 pixels are a row and a half, so the board has
    // to settle on whole rows by itself.
    drive().drag(grip, grip - Vec2{0, 47}, 0.2);
    expectWholeRows("dragged by a row and a half");
}

class Squeeze : public AtEveryShape {
protected:
    // The hand's size decides which card is squeezed: the last one dealt, card2_1 of two or
    // card2_2 of three. The cards before it must stay readable beside the cover, the hand and the
    // finger.
    void expectClearOfTheButtonTheBoardTheStakeAndTheCardsBefore(std::string_view channel, std::vector<int> hand) {
        forEachShape([&] {
            sit(channel, {{{hand}}});
            playUntil([&] { return drive().canTap("hiddenCardCover"); }, "the squeeze");
            const auto squeeze = [&] {
                return seenWhere(drive(), [](const SeenNode& one) {
                    return one.node->name == "hiddenCardCover" || one.sprite == "ingame_img_hand" ||
                           one.sprite == "ingame_img_finger";
                });
            };
            // All three parts have to be found, or the loop below would pass without having looked
            // at the missing one.
            ASSERT_EQ(squeeze().size(), 3u);
            const std::string squeezed = fmt::format("card2_{}", hand.size() - 1);
            const auto before = seenWhere(drive(), [&](const SeenNode& one) {
                return one.node->name.starts_with("card2_") && one.node->name != squeezed;
            });
            ASSERT_EQ(before.size(), hand.size() - 1);
            const SeenNode stake = drive().find("bettingMoneyText2");
            EXPECT_FALSE(stake.text.empty());
            // The board is widened by 8 design pixels, so the parts must keep a visible distance
            // from it and not merely miss it.
            const Rect board = grown(drive().find("jokboObj").rect, pixels(8));
            for (const SeenNode& part : squeeze()) {
                EXPECT_FALSE(overlap(part.rect, drive().find("jokboOnOffButton").rect)) << part.sprite;
                EXPECT_FALSE(overlap(part.rect, board)) << part.sprite;
                EXPECT_FALSE(overlap(part.rect, stake.rect)) << part.sprite;
                // A card's left edge shows its month, and most of its picture. The palm's picture is mostly air.
                if (part.sprite == "ingame_img_hand") continue;
                for (const SeenNode& card : before) EXPECT_LE(hiddenShare(card.rect, part.rect), 0.25f) << part.sprite;
            }

            // Pushed right to just short of where it comes off, it still keeps off the board. It moves half a table
            // unit for each hundred pixels of the finger, and comes off past 0.3.
            const Vec2 grip = drive().find("hiddenCardCover").rect.centre();
            // 58 design pixels move the cover by 0.29, just under the 0.3 where it comes off. The
            // way is scaled by the width, as the push goes sideways.
            const float shortOfOpening = 58 * drive().find("background").rect.size().x / kDesignSize.x;
            drive().drag(grip, grip + Vec2{shortOfOpening, 0}, 0.2);
            // If the cover had come off, there would be nothing left to compare with the board.
            ASSERT_TRUE(visible("hiddenCardCover"));
            EXPECT_FALSE(overlap(drive().find("hiddenCardCover").rect, drive().find("jokboObj").rect));
        });
    }
};

TEST_F(Squeeze, OfTheSecondCardCoversNeitherTheBoardNorItsButtonNorTheStakeNorTheFirst) {
    expectClearOfTheButtonTheBoardTheStakeAndTheCardsBefore("twoCard_2", {1, 2});
}

TEST_F(Squeeze, OfTheThirdCardCoversNeitherTheBoardNorItsButtonNorTheStakeNorTheOthers) {
    // Two cards lie before the squeezed one here, so there is more that the hand and the finger
    // could hide.
    expectClearOfTheButtonTheBoardTheStakeAndTheCardsBefore("threeCard_2", {1, 2, 3});
}

TEST_F(AtEveryShape, TheQuestionsOfTheCornerLeaveThePlayersPanelAndTheBoardsButtonInSight) {
    // The chat and the kick hide while a question is open; the board's button beside it still works.
    const auto expectInSight = [&](std::string_view name, std::string_view text) {
        drive().wait(1.2);
        const std::string sheet = fmt::format("{}Sheet", name);
        expectApart(sheet, {"userObj2", "nicknameText2", "moneyText2", "jokboOnOffButton"});
        EXPECT_TRUE(drive().canTap("jokboOnOffButton"));
        EXPECT_TRUE(inside(drive().find(text).rect, drive().find(sheet).rect));
        expectApart(text, {fmt::format("{}Ok", name), fmt::format("{}No", name), fmt::format("{}Time", name)});
    };
    forEachShape([&] {
        sit("twoCard_2", {{{{2, 5}, {4, 9}, {1, 102}}}});
        // The name is changed before the vote is proposed, so that the question is written with
        // it.
        room().users[1]->nickname = "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁";
        server().tables().proposeKick(2, 1);
        untilOffered("kickAgreeButtonOk");
        expectInSight("kickAgreeButton", "kickAgreeText");
        // The longest nickname takes a line more instead of shrinking: three lines at most, at a size that reads.
        EXPECT_GE(drive().find("kickAgreeText").rect.size().y, pixels(54));
        // The vote is answered first, so that its sheet is gone before the next question takes the
        // same corner.
        drive().tap("kickAgreeButtonNo");

        // The player folds, and a four-nine among the others asks them back for a re-game.
        untilMyTurn();
        drive().tap("dieButton");
        untilOffered("regameButtonOk");
        expectInSight("regameButton", "regameMoneyText");
    });
}

TEST_F(AtEveryShape, TheFinalPairsChoiceLeavesTheBoardsButtonInSight) {
    forEachShape([&] {
        // Each two of 4, 104 and 9 make a named hand, at 400, 94 and 49, so all three panels have
        // a name to show.
        sit("threeCard_2", {{{{4, 104, 9}}}});
        playUntilVisible("resultCardSelectPop");
        drive().wait(0.5);
        EXPECT_TRUE(drive().canTap("jokboOnOffButton"));
        for (const char* panel : {"jokboBack1", "jokboBack2", "jokboBack3"})
            expectApart(panel, {"jokboOnOffButton"}, 4);
    });
}

TEST_F(AtEveryShape, TheKickChooserKeepsOffTheJackpotThePotAndThePlayerAndHasNoGaps) {
    for (const int opponents : {2, 4}) {
        SCOPED_TRACE(opponents);
        forEachShape([&] {
            // Set inside the check, because the script is replaced by one with two opponents
            // before each shape.
            script().computers = opponents;
            sit("twoCard_2", {{{{1, 2}}}});
            const std::initializer_list<std::string_view> underneath{"jackpotCounter", "potBoard", "totalMoneyText",
                                                                     "callMoneyText",  "userObj2", "card2_0"};
            untilVisible("card2_0");
            drive().tap("kickButton");
            drive().wait(0.6);
            const Rect closed = drive().find("kickSheet").rect;
            expectApart("kickSheet", underneath);

            drive().tap("kickSelectBar");
            drive().wait(0.1);
            // Opening the list must not make the sheet grow. The room for the rows is there from
            // the start, so what was clear of the closed sheet is clear of the open one too.
            EXPECT_EQ(drive().find("kickSheet").rect, closed);
            expectApart("kickSheet", underneath);
            const auto rows =
                seenWhere(drive(), [](const SeenNode& one) { return one.node->name.starts_with("kickRow"); });
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(opponents));
            float lowest = 0;
            for (const SeenNode& row : rows) {
                EXPECT_TRUE(inside(row.rect, closed)) << row.node->name;
                for (const char* button : {"kickOkButton", "kickNoButton", "selectBarCloseCursor"})
                    EXPECT_FALSE(overlap(row.rect, drive().find(button).rect)) << row.node->name << button;
                // Keeps the lower edge of the lowest row. If rows 40 pixels high end at 300, the
                // sheet must end before 340, or another player would fit below them.
                lowest = std::max(lowest, row.rect.max.y);
            }
            EXPECT_LT(closed.max.y - lowest, rows.front().rect.size().y) << "an empty line below the players";
        });
    }
}

TEST_F(TableLayout, AWinAtTheLargestAmountShowsItOnThePlate) {
    launch();
    account().nickname = "WWWWWWWWWWWW";
    // The largest amount gives the longest text on the plate. The pair of fours at 400 beats 90
    // and 1, so the win is certain.
    account().money = standin::kMostMoney;
    script() = standin::TableScript::calm(2);
    sit("twoCard_5", {{{{4, 104}, {1, 2}, {5, 6}}}});
    playUntilVisible("winner2");
    drive().wait(1.1);
    const SeenNode amount = drive().find("winMoneyText2");
    EXPECT_FALSE(amount.text.empty());
    // Both are needed: the text could fit the plate by shrinking too far, or keep its size and run
    // over the edge.
    EXPECT_GE(amount.rect.size().y, 16.f);
    EXPECT_TRUE(inside(amount.rect, drive().find("winner2").rect));
}

TEST_F(TableLayout, AHalfOrQuarterShowsItsAmountBarOnlyWithAnAmount) {
    sit("twoCard_2");
    untilMyTurn();
    ASSERT_EQ(litButtons(), "half die");
    // The lit half has the picture with a bar for its amount. The quarter is dark in the first
    // round and has no amount, so it must not show an empty bar.
    EXPECT_EQ(spriteOf("halfButton"), "ingame_btn_bet_half_priced");
    const SeenNode half = drive().find("halfMoneyText");
    EXPECT_FALSE(half.text.empty());
    EXPECT_TRUE(inside(half.rect, drive().find("halfButton").rect));
    EXPECT_EQ(spriteOf("quarterButton"), "ingame_btn_bet_quarter");

    drive().tap("halfButton");
    // Once the bet is made the button goes dark, and the bar has to go together with its text.
    EXPECT_EQ(spriteOf("halfButton"), "ingame_btn_bet_half");
    EXPECT_FALSE(visible("halfMoneyText"));
}

TEST_F(TableLayout, TheFinalPairsChoiceLeavesNoHalfOfTheBoardInSight) {
    sit("threeCard_2", {{{{4, 104, 9}}}});
    const auto boardRows = [&] {
        return seenWhere(drive(), [](const SeenNode& one) { return one.sprite.starts_with("ingame_txt_board_"); });
    };
    playUntilVisible("resultCardSelectPop");
    // The panels would cover part of the board, so its rows are taken away altogether while the
    // choice is open and come back within a tenth of a second after it.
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
    // Sorted by their left edges, so that each card is compared with its neighbour on the right,
    // which may hide at most a fifth of its width.
    std::ranges::sort(cards, {}, [](const SeenNode& card) { return card.rect.min.x; });
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        EXPECT_LE(hiddenShare(cards[i].rect, cards[i + 1].rect), 0.2f) << i;
    }
}

}  // namespace
}  // namespace darov
