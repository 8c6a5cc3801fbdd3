/*
 * Runs whole spins and checks their timing, the taps they answer, the strips they deal and the
 * state the machine is left in. Callbacks record when things happen, measured from the tap, while
 * the reels are read directly once the machine is idle. Further tests cover what surrounds a spin:
 * sound, a turned machine, the pace of time, and the transitions in and out.
 */
#include <set>

#include "core/state/preference_keys.h"
#include "machine_test.h"

namespace darov::Rotaval {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class Spin : public MachineTest {
protected:
    // Draws the reels from left to right, "|" for one that spins and "." for one at rest.
    std::string spinning() const {
        std::string marks;
        for (const Reel& reel : slot.reels) marks += reel.isSpinning ? '|' : '.';
        return marks;
    }
};

TEST_F(Spin, ADefaultMachineKeepsItsTimetableAndIgnoresTaps) {
    start();
    const double tappedAt = engine.time();
    std::vector<double> starts, stops, states;
    slot.callbacks.onReelStart.add([&](auto&) { starts.push_back(engine.time() - tappedAt); });
    slot.callbacks.onReelStop.add([&](auto&) { stops.push_back(engine.time() - tappedAt); });
    slot.callbacks.onSlotStateChange.add([&] { states.push_back(engine.time() - tappedAt); });

    while (slot.gameInfo.roundsCompleted == 0 && engine.time() < 20) {
        // Taps on every frame of the round. Pointwise also compares the number of entries, so a
        // tap that started anything extra would fail the lists below.
        play();
        drive.frame();
    }
    const auto near = DoubleNear(2.5 * Driver::kFrame);
    // Five starts 0.3 s apart lead to Spinning at 1.5 s, and the first reel stops 1.6 s after
    // that, at 3.1 s. The others follow 0.6 s apart.
    EXPECT_THAT(starts, Pointwise(near, {0.0, 0.3, 0.6, 0.9, 1.2}));
    EXPECT_THAT(stops, Pointwise(near, {3.1, 3.7, 4.3, 4.9, 5.5}));
    // SpinStarting, Spinning, SpinStopping twice, Result, NotStarted, Idle.
    EXPECT_THAT(states, Pointwise(near, {0.0, 1.5, 3.1, 5.5, 6.0, 6.0, 6.0}));
    EXPECT_EQ(slot.gameInfo.balance, 995);
}

TEST_F(Spin, AFastSpinStartsTheReelsAHundredthApartAndStopsOneAFrame) {
    slot.debug.fastSpin = true;
    start();
    const double tappedAt = engine.time();
    std::vector<double> starts, stops;
    slot.callbacks.onReelStart.add([&](auto&) { starts.push_back(engine.time() - tappedAt); });
    slot.callbacks.onReelStop.add([&](auto&) { stops.push_back(engine.time() - tappedAt); });
    play();
    untilIdle();

    ASSERT_EQ(starts.size(), 5u);
    EXPECT_NEAR(starts.back(), 0.04, 2.5 * Driver::kFrame);
    ASSERT_EQ(stops.size(), 5u);
    // The same sum as in the default timetable, with 5 x 0.01 s in place of the 1.5 s of starts.
    EXPECT_NEAR(stops.front(), 0.05 + 0.5 + 1.1, 2.5 * Driver::kFrame);
    for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_NEAR(stops[i] - stops[i - 1], Driver::kFrame, 1e-6);
}

TEST_F(Spin, ManualModesAnswerEachTap) {
    const struct {
        SpinMode mode;
        std::vector<std::string> afterEachTap;
    } cases[] = {
        {SpinMode::ManualStopAll, {"|||||", "....."}},
        {SpinMode::ManualStopOne, {"|||||", ".||||", "..|||", "...||", "....|", "....."}},
        {SpinMode::ManualStartOne, {"|....", ".|...", "..|..", "...|.", "....|", "....."}},
    };
    start();
    for (const auto& row : cases) {
        slot.modes.defaultMode.spinMode = row.mode;
        for (const std::string& expected : row.afterEachTap) {
            play();
            // Long enough for a tapped reel to come to rest, and for the others to show that they
            // go on spinning until their own tap.
            drive.wait(5);
            EXPECT_EQ(spinning(), expected);
        }
        EXPECT_TRUE(slot.isIdle());
    }
    EXPECT_EQ(slot.gameInfo.roundsCompleted, 3);
}

TEST_F(Spin, ItTakesThePlayersSpinAndHeedsTheSoundSetting) {
    slot.config.reelLength = 2;
    start();
    // Without SpinPossible the call does nothing. play() grants it, and the spin uses it up.
    slot.Play();
    EXPECT_TRUE(slot.isIdle());

    for (const bool soundOn : {false, true}) {
        prefs::kEffects.set(soundOn);
        play();
        EXPECT_FALSE(User::Instance().SpinPossible);
        untilIdle();
    }
    // The round with sound off leaves no entry; the other leaves one for the spin and one for each
    // of its two reels.
    EXPECT_THAT(engine.audio().history(), ElementsAre("spin_audioClip", "spinStop_audioClip", "spinStop_audioClip"));
}

TEST_F(Spin, StripsOfAnyLengthAreShuffledWholeAndDealtFromTheBottom) {
    slot.config.symbolsPerReel = 30;
    // Beyond the strip's 30 symbols on purpose: 58 wraps to 28. The lowest holder gets that one,
    // and those above it count on through 29 to 0, 1 and 2.
    slot.config.advanced.initialReelPosition = 58;
    start({{strip("AAAAAAAAAAAAAAAAAAAABBBBBBBBB")}});

    const Reel& reel = slot.reels.front();
    // The strip given has 29 symbols, and the missing one is filled with the default symbol.
    EXPECT_TRUE(std::ranges::is_permutation(reel.symbols, strip("AAAAAAAAAAAAAAAAAAAABBBBBBBBB.")));
    // Unshuffled, the first 20 places would hold nothing but A.
    EXPECT_GT(std::count(reel.symbols.begin(), reel.symbols.begin() + 20, symbol('B')), 0);
    std::vector<int> dealt;
    for (const SymbolHolder& holder : reel.holders) dealt.push_back(holder.symbolIndex);
    EXPECT_THAT(dealt, ElementsAre(2, 1, 0, 29, 28));
}

TEST_F(Spin, GeneratedStripsHoldTheMinimumsAndAreFilledByFrequency) {
    for (Symbol& kind : slot.symbolManager.symbols) kind.frequency = 0;
    symbol('A')->frequency = 3;
    symbol('B')->frequency = 1;
    symbol('S')->minCountPerReel = 2;
    // Two places go to the S minimum, and the other 400 are shared 3 to 1 between A and B, so
    // about 300 are A.
    slot.config.symbolsPerReel = 402;
    start(slot.symbolGen.Generate());

    for (const Reel& reel : slot.reels) {
        const auto count = [&](char name) { return std::ranges::count(reel.symbols, symbol(name)); };
        EXPECT_EQ(count('S'), 2);
        EXPECT_EQ(count('A') + count('B'), 400);
        EXPECT_NEAR(count('A'), 300, 40);
        EXPECT_EQ(symbol('A')->log.at(reel.index), count('A'));
    }

    // A minimum larger than the strip fills it and is cut off at 402. W comes before S among the
    // symbols, so nothing is left for the two S.
    symbol('W')->minCountPerReel = 1000;
    EXPECT_EQ(slot.symbolGen.Generate().symbols.back(), Strip(402, symbol('W')));
}

TEST_F(Spin, SymbolsThatFaceFrontStayUprightOnATurnedMachine) {
    slot.node.turned(90);
    slot.skin.symbolHolder.faceFront = true;
    start();
    SymbolHolder& cell = *slot.GetVisibleHolders().front();
    EXPECT_NEAR(cell.image->toScreen().xAxis.x, 1, 1e-4);
    // Lifting the cell must not make it take on the machine's turn again.
    cell.setLifted(true);
    EXPECT_NEAR(cell.image->toScreen().xAxis.x, 1, 1e-4);
}

TEST_F(Spin, ActivationBringsTimeBackToItsNormalPace) {
    engine.setTimeScale(0.25);
    slot.node->hide();
    slot.layout.Refresh();
    engine.step(0.04);
    // A quarter of the 0.04 s step, which confirms the slow pace before Activate ends it.
    EXPECT_FLOAT_EQ(engine.deltaTime(), 0.01f);

    slot.Activate();
    engine.step(0.04);
    EXPECT_FLOAT_EQ(engine.deltaTime(), 0.04f);
}

TEST_F(Spin, ReelsRestWithEveryRowFilledInStripOrderWhateverTheFrames) {
    start();
    // A fixed seed, so that a failing round can be repeated with the same frame lengths.
    Random chance(7);
    for (int round = 0; round < 120; ++round) {
        slot.modes.defaultMode.reelStopDistance = 1 + round % 6;
        play();
        // Frames vary from 0.004 s to 0.3 s, so a reel may cross several cells in a single step.
        // The cap of 2000 turns a spin that does not end into a failure instead of a hang.
        for (int frame = 0; frame < 2000 && !slot.isIdle(); ++frame) engine.step(chance.real(0.004f, 0.3f));
        ASSERT_TRUE(slot.isIdle());

        for (const Reel& reel : slot.reels) {
            std::set<float> places;
            for (const SymbolHolder& holder : reel.holders) places.insert(holder.y());
            // Two holders at the same height would leave another place empty. The heights are
            // compared exactly, so a reel must snap to its lines.
            ASSERT_EQ(places.size(), 5u) << "round " << round;
            for (int row = 2; row <= 4; ++row) ASSERT_EQ(slot.rows[row].holders[reel.index]->y(), -150.f * row);
            for (int row = 2; row < 4; ++row) {
                ASSERT_EQ(slot.rows[row].holders[reel.index]->symbolIndex,
                          (slot.rows[row + 1].holders[reel.index]->symbolIndex + 1) % 20)
                    << "round " << round;
            }
        }
    }
}

TEST_F(Spin, AMachineThatFadedOutComesBackWholeAndShowsOnlyItsVisibleRows) {
    slot.effects.transitionOut.disableTransition = false;
    start();
    // False keeps the machine on the stage, hidden, so that it can be activated again; the next
    // test passes true and expects it to be gone.
    slot.Deactivate(false);
    drive.wait(3.1);
    EXPECT_FALSE(slot.node->shown());

    slot.Activate();
    EXPECT_EQ(slot.node->opacity, 1);
    EXPECT_EQ(slot.node->scale, Vec2{1});
    const auto isDrawn = [](const SymbolHolder& holder) { return holder.image->shown(); };
    // A reel has five holders, and the two in the hidden rows must not be drawn.
    EXPECT_EQ(std::ranges::count_if(slot.reels.front().holders, isDrawn), 3);
}

TEST_F(Spin, TheTransitionsAndTheIntroHoldPlayBackAndLeaveNothingBehind) {
    slot.effects.transitionIn.disableTransition = slot.effects.transitionOut.disableTransition = false;
    slot.effects.introAnimation.introType = IntroType::Demo;
    slot.layout.Refresh();
    drive.wait(0.9);
    EXPECT_EQ(slot.node->opacity, 0);

    untilIdle();
    // 3 s of transition, a pause of 1 s, and 0.1 + 2 + 15 x 0.1 s of lights.
    EXPECT_NEAR(engine.time(), 7.6, 0.1);
    EXPECT_EQ(slot.node->scale, Vec2{1});
    EXPECT_EQ(slot.GetVisibleHolders().front()->image->scale, Vec2{1});
    EXPECT_EQ(slot.lineManager.lines[1]->node->opacity, 0.5f);

    slot.Deactivate(true);
    drive.wait(2.9);
    // Switches a line on 0.1 s before the transition's 3 s are over; whatever that puts on the
    // stage has to go with the machine.
    slot.lineManager.EnableNextLine();
    drive.wait(0.2);
    EXPECT_TRUE(engine.stage()->children().empty());
}

}  // namespace
}  // namespace darov::Rotaval
