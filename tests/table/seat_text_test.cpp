/*
 * Seats the player in a game launched at each window shape, with a nickname of twelve syllables
 * and an amount one below standin::kMostMoney, and checks how tall both texts are drawn.
 */
#include "standin/account.h"
#include "table_test.h"

namespace darov {
namespace {

struct Shape {
    Vec2 window;
    /// The least that a nickname or an amount may be drawn at, in window pixels.
    float least;
};

class SeatText : public TableTest, public testing::WithParamInterface<Shape> {};

TEST_P(SeatText, TheLongestNicknameAndTheLargestAmountStayReadable) {
    // The window size has to be in the options before launch() is called.
    options.host.windowWidth = static_cast<int>(GetParam().window.x);
    options.host.windowHeight = static_cast<int>(GetParam().window.y);
    launch();
    account().nickname = "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁";
    account().money = standin::kMostMoney - 1;
    script() = standin::TableScript::calm(2);
    sit("twoCard_5");
    playUntil([&] { return cardsOf(2).size() == 2; }, "both cards");
    for (const char* name : {"nicknameText2", "moneyText2"}) {
        const SeenNode text = drive().find(name);
        EXPECT_GE(text.rect.size().y, GetParam().least) << name << " shows " << text.text;
    }
}

// The suffix follows from the width: 1280 is above 1100 and gives Design, 1024 is not and gives
// FourByThree.
INSTANTIATE_TEST_SUITE_P(Shapes, SeatText, testing::Values(Shape{{1280, 720}, 14}, Shape{{1024, 768}, 12}),
                         [](const auto& shape) { return shape.param.window.x > 1100 ? "Design" : "FourByThree"; });

}  // namespace
}  // namespace darov
