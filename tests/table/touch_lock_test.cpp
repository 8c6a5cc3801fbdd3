/*
 * Taps a control twice in a row and counts the requests that reach the server, expecting exactly
 * one for each kind of choice. Each test first waits until the control is offered, since a tap
 * before that would prove nothing.
 */
#include "support/double_tap.h"
#include "table_test.h"

namespace darov {
namespace {

/// A choice at the table tapped twice before its reply can come is sent once.
class TableTouchLocks : public TableTest {
protected:
    int sentBy(std::string_view control, int code) {
        const int before = server().countOf(code);
        tapTwice(drive(), control);
        // A second request needs time to arrive. Counting straight after the taps could miss it
        // and let the test pass wrongly.
        drive().wait(0.6);
        return server().countOf(code) - before;
    }
};

TEST_F(TableTouchLocks, TheOpenCardTheBetAndTheFinalPair) {
    sit("threeCard_2", {{{{1, 5, 101}, {2, 3, 7}, {6, 108, 9}}}});
    untilOffered("card2_1");
    drive().until([&] { return spriteOf("selectMark1") == "ingame_icon_mark"; });
    EXPECT_EQ(sentBy("card2_1", 3122), 1);

    untilMyTurn();
    EXPECT_EQ(sentBy("halfButton", 3204), 1);

    playUntilVisible("resultCardSelectPop");
    drive().wait(1);
    EXPECT_EQ(sentBy("jokboBack2", 3126), 1);
}

TEST_F(TableTouchLocks, AVote) {
    sit("twoCard_2");
    server().tables().proposeKick(2, 1);
    drive().wait(0.6);
    EXPECT_EQ(sentBy("kickAgreeButtonOk", 3080), 1);
}

}  // namespace
}  // namespace darov
