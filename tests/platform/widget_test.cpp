/*
 * Checks the controls through simulated touches, wheel turns and typing. Each test builds its
 * controls on the stage, and drive acts on them either by name or at a point in the window. The
 * shared taps counter shows whether a handler ran, and the tests also use it to show that one did
 * not.
 */
#include "platform/ui/animated_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "support/double_tap.h"
#include "support/host_test.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The stage's origin in window points, where y runs downwards: a node at (0, 200) on the stage is
// at y 160 here. A control given no position is centred on it.
constexpr Vec2 kCentre{640, 360};

class WidgetTest : public HostTest {
protected:
    // The handler's name, count, is also what drive.tap() finds the button by.
    Ref<Button> addButton(const Ref<Node>& parent) {
        return parent->add<Button>("button_gold").sized(200, 60).onTap(BIND(count));
    }
    void count() { ++taps; }

    const Ref<Node> stage = engine.stage();
    int taps = 0;
};

TEST_F(WidgetTest, ATapIsAPressAndAReleaseOnOneEnabledControl) {
    const auto button = addButton(stage);
    // The button reaches 100 to either side, so each of these drags has one end outside it and
    // neither is a tap.
    drive.drag(kCentre, kCentre + Vec2{300, 0}, 0.1);
    drive.drag(kCentre + Vec2{300, 0}, kCentre, 0.1);
    EXPECT_EQ(taps, 0);

    // While pressed, the button is drawn only 50 to either side. The release at 95 must still
    // count, so it is judged by the full size.
    button->pressScale = 0.5f;
    drive.drag(kCentre + Vec2{95, 0}, kCentre + Vec2{95, 0}, 0.2);
    EXPECT_EQ(taps, 1);

    button->setEnabled(false);
    drive.tap("count");
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AHandlerMayDestroyItsOwnControl) {
    const auto button = addButton(stage);
    // The closure holds its own Ref, which turns false once the button is gone.
    button.onTap({"close", [button] { button->destroy(); }});
    drive.tap("close");
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, ABackdropStopsTouchesUntilItsPanelLeaves) {
    addButton(stage);
    const auto panel = stage->add<AnimatedPanel>().named("question");
    panel->addBackdrop();
    int arrivals = 0;
    panel->onMovedIn = [&] { ++arrivals; };
    panel->moveIn();
    drive.wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT([&] { drive.tap("count"); }, ThrowsMessage<DriverError>(HasSubstr("backdrop in question")));

    panel->moveOut();
    // Nothing waits for the panel to finish leaving, so its backdrop must let go as soon as
    // moveOut() is called.
    drive.tap("count");
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, APanelThatATapRaisesStopsTheNextTapOfTheSameFrame) {
    // Made first, the panel would lie under the button until the next frame sorts them.
    const auto panel = stage->add<AnimatedPanel>().named("card");
    panel->addBackdrop();
    const auto button = addButton(stage).atDepth(1);
    drive.frame();
    button.onTap({"raise", [&] {
                      ++taps;
                      // The button is at depth 1, so from here on the panel is above it. The
                      // second tap must be judged by the new order, or taps would reach 2.
                      panel->depth = 2;
                      panel->moveIn();
                  }});
    tapTwiceAt(drive, kCentre, 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AGroupKeepsExactlyOneOn) {
    const auto first = stage->add<Toggle>("radio_on", "radio_off").named("first");
    const auto second = stage->add<Toggle>("radio_on", "radio_off").named("second").at(100, 0);
    Toggle::group({first, second});
    // The repeated tap on "second" must not turn it off, which would leave the group with none on.
    for (const char* name : {"first", "second", "second"}) drive.tap(name);
    EXPECT_FALSE(first->isOn());
    EXPECT_EQ(drive.find("second").sprite, "radio_on");
}

TEST_F(WidgetTest, AScrollViewTakesOverFromARowGlidesAndComesBackFromItsEnds) {
    const auto view = stage->add<ScrollView>(Vec2{300, 200}, Axis::Vertical);
    view->setContentLength(1000);
    addButton(view->content());
    addButton(view->content()).named("clipped").at(0, -200);
    // The view reaches 100 below the centre, so this touch at 200 falls on the clipped part of the
    // content. The check for no taps further down covers it as well as the drag.
    drive.tapAt(kCentre + Vec2{0, 200});
    EXPECT_FALSE(drive.isVisible("clipped"));

    drive.drag(kCentre, kCentre - Vec2{0, 90}, 0.1);
    const float released = view->offset();
    drive.wait(2);
    EXPECT_GT(view->offset(), released + 50);
    EXPECT_EQ(taps, 0);

    drive.drag(kCentre, kCentre + Vec2{0, 900}, 0.5);
    drive.wait(2);
    EXPECT_EQ(view->offset(), 0);
    engine.input().wheel({0, 0}, -50);
    drive.wait(2);
    // The furthest offset is the content's length less the view's height: 1000 - 200.
    EXPECT_EQ(view->offset(), 800);
}

TEST_F(WidgetTest, DraggingMovesASliderAndReordersAGrid) {
    const auto slider = stage->add<Slider>(200.f).at(0, 200);
    drive.drag({540, 160}, {690, 100}, 0.1);
    // The track runs from x 540 to 740, so 690 gives 150 / 200 = 0.75. The 60 points of vertical
    // drift do not matter.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    const auto grid = stage->add<Grid>(3, Vec2{100});
    const auto cell = [&] { return grid->add().sized(90, 90); };
    const auto a = cell(), b = cell(), c = cell();
    grid->setCells({a, b, c});
    grid->onDrop = [this] { count(); };
    // The first cell is dropped far beyond the last column and takes the last place; the others
    // move up. The wait lets it settle at that place's position.
    drive.drag(kCentre - Vec2{100, 0}, kCentre + Vec2{400, 30}, 0.3);
    drive.wait(0.5);
    EXPECT_THAT(grid->cells(), ElementsAre(b, c, a));
    EXPECT_EQ(a->position, Vec2(100, 0));
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AnInputEditsByCharacterAndAConfirmButtonReadsTheComposedSyllable) {
    const auto field = stage->add<TextInput>(TextInputStyle{.limit = 4}).named("field").at(0, 100);
    std::string confirmed;
    addButton(stage).onTap({"confirm", [&] { confirmed = field->text(); }});

    drive.tap("field");
    drive.type("가\n나다라마바");
    EXPECT_EQ(field->text(), "가나다라");
    // From the end of 가나다라: Left steps before 라, Backspace removes 다, Home and Delete remove 가,
    // and End puts the caret after 나라.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete, EditKey::End})
        field->edit(key);
    field->compose("한");
    EXPECT_TRUE(drive.showsText("나라한"));
    // The syllable is still being composed, but the handler must already read it from text(). The
    // tap also takes the keyboard from the field, so typing afterwards throws.
    drive.tap("confirm");
    EXPECT_EQ(confirmed, "나라한");
    EXPECT_THROW(drive.type("x"), DriverError);
}

}  // namespace
}  // namespace darov
