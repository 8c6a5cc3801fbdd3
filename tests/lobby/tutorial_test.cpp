/*
 * Checks the layout of the lobby tutorial at three window shapes. SetUp makes the player look new,
 * and the test then walks through three pages, measuring the bubbles, arrows and touch prompt on
 * each before tapping on to the next. The measurements compare rectangles of visible nodes, so a
 * page must have settled before it is read.
 */
#include <fmt/core.h>

#include "lobby/lobby_fixture.h"

namespace darov {
namespace {

class TutorialTest : public LobbyFixture, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        // The size goes into the options before enterLobby, so the lobby is laid out for this
        // window from the start.
        options.host.windowWidth = static_cast<int>(GetParam().x);
        options.host.windowHeight = static_cast<int>(GetParam().y);
        enterLobby();
        User& user = User::Instance();
        // Ample money keeps the greeting for a player who is short of it away, and zero wins and
        // losses make this a player without games. The lobby is already open, so it has to be
        // revisited to act on either.
        user.asset = 2'000'000;
        user.twoCard_win_count = user.twoCard_lose_count = user.threeCard_win_count = user.threeCard_lose_count = 0;
        revisit();
    }

    void expectAPageThatReads() {
        const std::vector<SeenNode> seen = drive().visibleNodes();
        const Rect window{{0, 0}, GetParam()};
        std::vector<SeenNode> bubbles;
        std::ranges::copy_if(seen, std::back_inserter(bubbles),
                             [](const SeenNode& one) { return one.node->name == "tutorialBubble"; });
        ASSERT_EQ(bubbles.size(), 3);
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            // The intersection equals the bubble itself just when the whole bubble lies inside the
            // window.
            EXPECT_EQ(window.intersection(bubbles[i].rect), bubbles[i].rect);
            for (std::size_t j = i + 1; j < bubbles.size(); ++j)
                EXPECT_TRUE(bubbles[i].rect.intersection(bubbles[j].rect).empty()) << "bubbles " << i << ", " << j;
        }
        for (const SeenNode& arrow : seen) {
            if (arrow.node->name != "tutorialArrow") continue;
            // An arrow sits two levels below its group and the bubble one level below, so the
            // shared group pairs them.
            const Node* group = arrow.node->parent()->parent();
            const auto own =
                std::ranges::find_if(bubbles, [&](const SeenNode& b) { return b.node->parent() == group; });
            ASSERT_NE(own, bubbles.end());
            const Vec2 tip = arrow.rect.centre();
            // The arrow's centre must lie within the bubble's span on at least one axis. For a
            // bubble from 100 to 300 across and 50 to 150 down, a centre at (200, 180) passes and
            // one at (320, 180) fails.
            const bool facing = (tip.x > own->rect.min.x && tip.x < own->rect.max.x) ||
                                (tip.y > own->rect.min.y && tip.y < own->rect.max.y);
            EXPECT_TRUE(facing) << "an arrow points past its bubble";
        }

        // The prompt reads on its own plate, in front of any label it lies over, and off the bubbles.
        const auto plate =
            std::ranges::find_if(seen, [](const SeenNode& one) { return one.node->name == "touchPlate"; });
        ASSERT_NE(plate, seen.end());
        const Rect prompt = drive().find("touchPrompt").rect;
        EXPECT_EQ(plate->rect.intersection(prompt), prompt);
        // The place in the list stands for drawing order, so a label under the prompt must come
        // before the plate. The plate's own text is skipped, as it belongs in front.
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            if (one->text.empty() || one->node->isWithin(*plate->node) || one->rect.intersection(prompt).empty())
                continue;
            EXPECT_LT(one - seen.begin(), plate - seen.begin()) << "the prompt lands on " << one->text;
        }
        for (const SeenNode& bubble : bubbles) EXPECT_TRUE(bubble.rect.intersection(plate->rect).empty());
    }
};

TEST_P(TutorialTest, EachPagesBubblesArrowsAndPromptStayClearOfEachOther) {
    for (const char* topic : {"게임 고르기", "무료 스핀", "지갑과 금고"}) {
        SCOPED_TRACE(topic);
        drive().untilText(topic, 3);
        // Gives the page time to come to rest, since rectangles read during its entrance would not
        // be the final ones.
        drive().wait(2.5);
        expectAPageThatReads();
        tap("TouchBlackBack");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialTest, testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}),
                         [](const auto& shape) {
                             // Gives names such as 1280x720. The casts drop the fraction, as a
                             // test name may not contain a decimal point.
                             return fmt::format("{}x{}", static_cast<int>(shape.param.x),
                                                static_cast<int>(shape.param.y));
                         });

}  // namespace
}  // namespace darov
