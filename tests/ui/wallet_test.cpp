/*
 * Fills the account with the largest amounts and checks, in several window shapes, that the
 * wallet's figures stay legible, equal in height and inside their pills. The window and account
 * are set up before the lobby is entered, and the same checks are repeated in the shop.
 */
#include <fmt/core.h>

#include "standin/account.h"
#include "support/game_test.h"

namespace darov {
namespace {

struct Shape {
    Vec2 window;
    /// The least that a figure may be drawn at, in window pixels.
    float least;
};

class WalletTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        options.host.windowWidth = static_cast<int>(GetParam().window.x);
        options.host.windowHeight = static_cast<int>(GetParam().window.y);
        // One below the limit gives a figure of nines throughout, the longest text the gold
        // counter has to hold.
        account().money = standin::kMostMoney - 1;
        account().diamonds = account().starChips = standin::kMostDiamonds;
    }

    void expectReadableFigures() {
        const Rect window{{0, 0}, GetParam().window};
        std::vector<SeenNode> pills;
        for (const char* name : {"walletGold", "walletCash", "walletStarChip"}) {
            SCOPED_TRACE(name);
            const SeenNode figure = drive().find(name);
            EXPECT_GE(figure.rect.size().y, GetParam().least - 0.01f) << figure.text;
            EXPECT_NEAR(figure.rect.size().y, drive().find("walletGold").rect.size().y, 0.01f) << "one size for all";
            // A figure's parent carries the name of its pill as its action, and the pill is found
            // by that name.
            const SeenNode pill = drive().find(figure.node->parent()->action);
            // An intersection equal to the figure itself means that the figure lies wholly inside.
            // The next check uses the same test for the pill and the window.
            EXPECT_EQ(pill.rect.intersection(figure.rect), figure.rect) << "the figure leaves its pill";
            EXPECT_EQ(window.intersection(pill.rect), pill.rect);
            // Each pill is compared with those before it, so the three pairs are checked once
            // each.
            for (const SeenNode& other : pills) EXPECT_TRUE(other.rect.intersection(pill.rect).empty());
            pills.push_back(pill);
        }
    }
};

TEST_P(WalletTest, ShowsTheLargestAmountsInOneSizeThatReads) {
    enterLobby();
    // The texts are asserted first, because the size checks would mean little if shorter amounts
    // were on show.
    ASSERT_EQ(drive().find("walletGold").text, "99경 9999조 9999억 9999만 9999금");
    ASSERT_EQ(drive().find("walletStarChip").text, "2,147,483,647개");
    expectReadableFigures();
    EXPECT_TRUE(drive().find("nickname").rect.intersection(drive().find("TouchGold").rect).empty());

    enter(SceneId::Shop);
    expectReadableFigures();
}

// 20:9 shows more of the header, and the counters take it at the largest size.
INSTANTIATE_TEST_SUITE_P(Shapes, WalletTest,
                         testing::Values(Shape{{1280, 720}, 14}, Shape{{1024, 768}, 12}, Shape{{2400, 1080}, 33}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", static_cast<int>(shape.param.window.x),
                                                static_cast<int>(shape.param.window.y));
                         });

}  // namespace
}  // namespace darov
