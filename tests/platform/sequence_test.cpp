/*
 * Checks when coroutine sequences start, resume, stop and are freed. An Actor's sequences append
 * words to a shared Trace, the tests move time on with drive, and the order of the words shows
 * which steps ran. Words such as "never" mark steps that must not be reached.
 */
#include "platform/scene/node.h"
#include "support/host_test.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

class Actor : public Scene {
public:
    explicit Actor(Trace& trace) : trace_(trace) {}

    // The strings are taken by value because the coroutine outlives the call: a reference to a
    // caller's temporary would dangle after the first wait.
    Sequence note(std::string first, double pause, std::string second) {
        trace_.push_back(first);
        co_await wait(pause);
        trace_.push_back(second);
    }

    Sequence stopItself() {
        co_await nextFrame();
        // Stopping does not unwind the running step. The sequence goes on into note(), writes its
        // first word and ends at the wait there, even though that wait is for 0 seconds.
        stop("self");
        co_await note("still running", 0, "never");
    }

    Sequence move(Ref<Node> node) {
        co_await wait(0.1);
        // With the node destroyed during the wait, the sequence fails here, and neither "moved"
        // nor the outer "after" is written.
        node->position.x = 1;
        trace_.emplace_back("moved");
    }

    Sequence around(Sequence inner) {
        co_await inner;
        trace_.emplace_back("after");
    }

    Sequence changeScene(std::shared_ptr<int> held) {
        host().loadScene("second");
        // Still the old scene's name, as the change is made only once the frame is over.
        trace_.push_back(std::string(host().sceneName()));
        // The wait is *held = 1 second and the test runs for 2, so a sequence that survived the
        // change would write "never".
        co_await note("cut off", *held, "never");
    }

private:
    Trace& trace_;
};

class SequenceTest : public HostTest {
protected:
    // Declared before actor, which keeps a reference to it: it is built first and destroyed last.
    Trace trace;
    Actor actor{trace};
};

TEST_F(SequenceTest, FirstStepRunsAtOnceAndAWaitEndsOnItsFrame) {
    actor.run(actor.around(actor.note("now", 0.1, "later")));
    EXPECT_THAT(trace, ElementsAre("now"));
    // Five frames fall short of 0.1 seconds and the sixth reaches it. The outer sequence resumes
    // in that same frame.
    drive.wait(5 * Driver::kFrame);
    EXPECT_THAT(trace, ElementsAre("now"));
    drive.frame();
    EXPECT_THAT(trace, ElementsAre("now", "later", "after"));
}

TEST_F(SequenceTest, AWaitOfNothingBegunInAFrameEndsInTheNext) {
    actor.after(0, [&] { actor.run(actor.note("first frame", 0, "second frame")); });
    drive.frame();
    EXPECT_THAT(trace, ElementsAre("first frame"));
    drive.frame();
    EXPECT_THAT(trace, ElementsAre("first frame", "second frame"));
}

TEST_F(SequenceTest, StopsByNameOrHandleAndLeavesTheRest) {
    Actor other(trace);
    actor.after("call", 1, [&] { trace.emplace_back("named"); });
    actor.after("call", 1, [&] { trace.emplace_back("named too"); });
    const SequenceHandle handle = actor.after(1, [&] { trace.emplace_back("handled"); });
    // Same name, different owner: stop() reaches only the sequences of the Actor it is called on,
    // but all of those with the name.
    other.after("call", 1, [&] { trace.emplace_back("other owner"); });

    actor.stop("call");
    handle.stop();
    drive.wait(2);
    EXPECT_THAT(trace, ElementsAre("other owner"));
    EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, OneThatStopsItselfEndsAtItsNextWait) {
    actor.run("self", actor.around(actor.stopItself()));
    drive.wait(1);
    EXPECT_THAT(trace, ElementsAre("still running"));
    EXPECT_FALSE(actor.running("self"));
}

TEST_F(SequenceTest, OneThatOutlivesItsNodeEndsAloneAndIsLogged) {
    const auto node = engine.stage()->add()->add();
    actor.run("orphan", actor.around(actor.move(node)));
    actor.run(actor.note("start", 0.2, "unharmed"));
    // Destroying the parent takes the child with it, while the Ref held by the waiting sequence
    // stays behind.
    node->parent()->destroy();
    drive.wait(1);
    EXPECT_THAT(trace, ElementsAre("start", "unharmed"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("orphan")));
}

TEST_F(SequenceTest, OneMayDestroyItsOwner) {
    auto doomed = std::make_unique<Actor>(trace);
    // The owner goes while its own callback is running, and its second sequence, due at the same
    // time, must go too.
    doomed->after(0, [&] { doomed.reset(); });
    doomed->after(0, [&] { trace.emplace_back("never"); });
    drive.wait(1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SequenceTest, ASceneChangeWaitsForTheFrameToEndAndFreesWhatTheSceneHad) {
    for (const char* name : {"first", "second"}) engine.addScene(name, [&] { return std::make_unique<Actor>(trace); });
    engine.loadScene("first");
    drive.frame();
    const auto node = engine.stage()->add();
    const auto held = std::make_shared<int>(1);
    auto& scene = static_cast<Actor&>(*engine.scene());
    scene.run(scene.changeScene(held));
    actor.after(1, [&] { trace.emplace_back("outlives scenes"); });

    drive.wait(2);
    EXPECT_EQ(engine.sceneIndex(), 1);
    EXPECT_THAT(trace, ElementsAre("first", "cut off", "outlives scenes"));
    // Only the test's own pointer is left, so the cut-off coroutine's copy has been released.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(node);
}

TEST_F(SequenceTest, APauseStopsSequencesButNotTheCalendar) {
    const DateTime before = now();
    actor.run(actor.note("start", 1, "end"));
    drive.pause();
    drive.wait(60);
    drive.resume();
    EXPECT_THAT(trace, ElementsAre("start"));
    EXPECT_NEAR(now().secondsSince(before), 60, 0.1);
    // The minute paused counted nothing towards the one-second wait, so all of it is still to run.
    drive.wait(1);
    EXPECT_THAT(trace, ElementsAre("start", "end"));
}

}  // namespace
}  // namespace darov
