/*
 * Checks timed actions at exact frames, on nodes whose space counts 100 to the unit. An action
 * takes a first step inside runAction, so after a wait of n frames it has made n + 1 steps. The
 * expected numbers rest on this and on 60 frames a second.
 */
#include "support/host_test.h"
#include "table/actions/action_runner.h"

namespace darov::table {
namespace {

class TimedActions : public HostTest {
protected:
    TimedActions() { drive.frame(); }

    Ref<Node> space = engine.stage()->add().at(-640, -360).inUnits(100);
    Ref<Node> node = space->add();
    ActionRunner runner{space};
};

// The flag is set when the runner starts the coroutine, not when raise() is called, so it must
// live until then.
Sequence raise(bool* flag) {
    *flag = true;
    co_return;
}

TEST_F(TimedActions, TakeTheirFirstStepAtOnceAndEndExactly) {
    runner.runAction(CCMoveTo::action(node, {1.2f, 0.7f}, 0.2f));
    // One frame of twelve: 1.2 / 12 = 0.1. Six more make 0.7.
    EXPECT_NEAR(node->position.x, 0.1f, 1e-5);
    drive.wait(0.1);
    EXPECT_NEAR(node->position.x, 0.7f, 1e-5);
    drive.wait(0.1);
    EXPECT_EQ(node->position, Vec2(1.2f, 0.7f));
}

TEST_F(TimedActions, MoveToAPointOfTheTableOrOfTheParent) {
    const auto group = space->add().at(1, 1);
    const auto far = group->add();
    const auto near = group->add();
    runner.runAction(CCMoveTo::action(far, {3, 2}, 0.1f));
    runner.runAction(CCMoveToLocal::action(near, {3, 2}, 0.1f));
    drive.wait(0.2);
    // The group stands at 1 and has no units of its own, so table point 3 lies at (3 - 1) * 100 =
    // 200 in it.
    EXPECT_NEAR(far->position.x, 200, 0.01);
    EXPECT_EQ(near->position, Vec2(3, 2));
}

TEST_F(TimedActions, LinearOnesAddUpAndEasedOnesOverwrite) {
    runner.runAction(CCMoveBy::action(node, {1, 0}, 0.25f));
    runner.runAction(CCMoveBy::action(node, {2, 0}, 0.11f));
    drive.wait(0.3);
    EXPECT_NEAR(node->position.x, 3, 1e-4);

    const auto other = space->add();
    runner.runAction(CCEaseIn::action(CCScaleTo::action(node, Vec2{9, 1}, 1), 3));
    runner.runAction(CCEaseOut::action(CCMoveBy::action(other, {1, 0}, 2), 2));
    runner.runAction(CCEaseIn::action(CCFadeOut::action(other, 1), 3));
    node->scale.x = 50;
    drive.wait(29 * Driver::kFrame);
    // 29 frames and the first step make half a second. Ease-in cubes that: 1 + 8 * 0.125 = 2, and
    // the 50 written above is lost. Ease-out takes the square root of a quarter, 0.5. An eased
    // fade would still be at 0.875.
    EXPECT_NEAR(node->scale.x, 2, 1e-3);
    EXPECT_NEAR(other->position.x, 0.5f, 1e-3);
    EXPECT_NEAR(other->opacity, 0.5f, 1e-3) << "fades are never eased";
}

TEST_F(TimedActions, HidingEndsSomeAndNotOthers) {
    const auto stubborn = space->add();
    runner.runAction(CCFadeIn::action(node.faded(0), 1));
    runner.runAction(CCMoveTo::action(node, {2, 0}, 1));
    runner.runAction(CCRotateTo::action(node.turned(-10), 0.f, 1));
    runner.runAction(CCFadeOut::action(stubborn, 1));
    runner.runAction(CCMoveToLocal::action(stubborn, {2, 0}, 1));
    drive.wait(29 * Driver::kFrame);
    // The turn starts from -10 taken as 350, and halfway down to 0 is 175.
    EXPECT_NEAR(node->rotation.z, 175, 0.1) << "the long way round";

    // Hiding halts the fade-in and CCMoveTo midway and puts the turn at its end, while CCFadeOut
    // and CCMoveToLocal run on to theirs.
    node->hide();
    stubborn->hide();
    drive.wait(1);
    EXPECT_NEAR(node->opacity, 0.5f, 1e-3);
    EXPECT_NEAR(node->position.x, 1, 1e-3);
    EXPECT_EQ(node->rotation.z, 0);
    EXPECT_EQ(stubborn->opacity, 0);
    EXPECT_EQ(stubborn->position.x, 2);
}

TEST_F(TimedActions, WithoutTimeOnlyATurnHasAnEffect) {
    runner.runAction(CCScaleTo::action(node, 3.f, 0));
    runner.runAction(CCRotateTo::action(node, Vec3{0, 90, 5}, 0));
    EXPECT_EQ(node->scale, Vec2(1));
    EXPECT_EQ(node->rotation, Vec3(0, 90, 5));
}

TEST_F(TimedActions, ASequenceIsSpacedByDurationsAndOutlivesItsNode) {
    bool called = false;
    runner.runAction(std::vector{CCDelayTime::action(0.3f), CCMoveTo::action(node, {1, 0}, 0.2f),
                                 CCCallIEumerator::action(raise(&called))});
    drive.wait(0.25);
    EXPECT_EQ(node->position.x, 0);
    drive.wait(0.2);
    EXPECT_GT(node->position.x, 0.5f);
    EXPECT_FALSE(called);
    // After 0.45 s the move, which lasts from 0.3 to 0.5, is under way. The call due at 0.5 must
    // still come although the node is gone.
    node->destroy();
    drive.wait(0.05);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace darov::table
