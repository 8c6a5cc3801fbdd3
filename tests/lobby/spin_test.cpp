/*
 * Plays the lobby's free spin from countdown to payout and checks the prize, the reminder and the
 * moments when a spin may become due. The FreeSpin helpers set the next spin time, open the
 * machine, and start and stop it; a stop leads to request 2030, which carries the prize. The
 * resume test uses a scripted peer instead, so that it can hold the answer back. The last test
 * repeats the spin at several frame rates and compares the reported prize with the symbol on
 * screen.
 */
#include <set>

#include <fmt/core.h>

#include "core/state/user.h"
#include "core/text/money_text.h"
#include "minigames/scripted_scene_test.h"
#include "platform/device/local/local_devices.h"
#include "platform/scene/particles.h"

namespace darov {
namespace {

class FreeSpin : public GameTest {
protected:
    void enterWithSpinIn(double seconds) {
        standin::Account& player = account();
        player.nextSpin = now().plusSeconds(seconds);
        enterLobby();
    }

    /// Moves the next spin on both sides, and has the lobby look at it again.
    void setSpinIn(double seconds) {
        drive().pause();
        // The account and the client get the same time, or the two would disagree on whether a
        // spin is due. It is set while paused, because the resume is what makes the lobby look at
        // it.
        account().nextSpin = User::Instance().SpinUpdateTime = now().plusSeconds(seconds);
        host().resume();
    }

    void openMachine() {
        drive().tap("ShowSpinGameStart");
        // A touch 0.3 seconds after opening does not start the machine, as the first test shows,
        // so this waits until touches count.
        drive().wait(0.9);
        if (drive().isVisible("TouchSloat_Alarm_BlackBack")) drive().tap("TouchSloat_Alarm_BlackBack");
    }

    // Needs an open machine with a spin due. The first Play starts it, the second stops it, and
    // the pause after the request leaves time for the answer, as the machine cannot be closed
    // while it is busy.
    void spinAndClose() {
        drive().tap("Play");
        drive().wait(1);
        drive().tap("Play");
        untilRequest(2030);
        drive().wait(0.6);
        drive().tap("CloseSpinGameStart");
        drive().wait(0.3);
    }

    std::vector<std::string> symbolsOnScreen() {
        std::vector<std::string> symbols;
        for (const SeenNode& seen : drive().visibleNodes()) {
            if (seen.sprite.starts_with("slot_img_")) symbols.push_back(seen.sprite);
        }
        return symbols;
    }

    bool celebrates(std::string_view effect) {
        // The effect must name a node on the stage, as the result is dereferenced. A node that is
        // not a particle effect makes the reference cast throw.
        return dynamic_cast<Particles&>(*host().stage()->find(effect)).playing();
    }

    std::string buttonText() { return textOf("SpinRemaintime_Label"); }
    const auto& reminders() { return host().devices().local().notifications.scheduled(); }
};

TEST_F(FreeSpin, ADueSpinIsPlayedPaidAndFollowedByTheCountdown) {
    enterWithSpinIn(0);
    // Read before the spin, so that the lobby's money can be compared with this amount plus the
    // prize the request reports.
    const std::int64_t before = User::Instance().asset;
    drive().untilText("터치해주세요!");
    drive().tap("ShowSpinGameStart");
    drive().wait(0.3);
    drive().tap("TouchSloat_Alarm_BlackBack");
    drive().tapAt({640, 360});
    EXPECT_EQ(textOf("SpinText"), "터치 시 시작합니다") << "too early";

    drive().wait(0.6);
    drive().tapAt({640, 360});
    // Ten seconds without a touch show that the machine does not stop by itself: no prize is
    // reported, and neither back nor the close button gets the player out.
    drive().wait(10);
    drive().back();
    EXPECT_EQ(textOf("SpinText"), "터치 시 멈춥니다");
    EXPECT_FALSE(drive().canTap("CloseSpinGameStart"));
    EXPECT_EQ(server().countOf(2030), 0);

    drive().tap("Play");
    const std::int64_t prize = untilRequest(2030).number("result").value();
    drive().tap("Play");
    drive().wait(3);
    EXPECT_EQ(textOf("SpinText"), "당첨금은 소지금액으로 지급되었습니다") << "no second spin";
    EXPECT_TRUE(heard("MiniSlotResultSoundClip"));

    drive().back();
    drive().wait(0.3);
    EXPECT_TRUE(drive().canTap("CloseSpinGameStart")) << "only the close button closes it, also once the prize is paid";
    EXPECT_FALSE(drive().isVisible("ExitGame"));
    drive().tap("CloseSpinGameStart");
    drive().wait(0.3);
    EXPECT_FALSE(drive().isVisible("SpinText"));
    EXPECT_TRUE(drive().showsText(convertHangul(before + prize)));
    EXPECT_EQ(buttonText(), "29 : 57");
    EXPECT_THAT(reminders(), testing::IsEmpty());

    setSpinIn(0);
    openMachine();
    EXPECT_EQ(drive().find("StartButton").node->opacity, 1);
    spinAndClose();
}

TEST_F(FreeSpin, TheCountdownShowsMinutesAndSecondsAndEndsInASpin) {
    enterWithSpinIn(600);
    drive().tap("ShowSpinGameStart");
    drive().back();
    drive().wait(0.5);
    EXPECT_TRUE(drive().showsText("아직 무료 스핀 시간이 아닙니다.")) << "not closed while it opens";
    drive().back();
    drive().wait(0.5);

    // 3903 seconds is 1 hour, 5 minutes and 3 seconds. The label leaves the hour out and shows 05
    // : 03.
    setSpinIn(3903);
    EXPECT_EQ(buttonText(), "05 : 03");
    setSpinIn(0.4);
    EXPECT_TRUE(User::Instance().SpinPossible);

    // After 1.5 of the 2.5 seconds one second is left and the spin is still locked. Another 0.6
    // leaves 0.4, which already counts as due, like the case above.
    setSpinIn(2.5);
    drive().wait(1.5);
    EXPECT_EQ(buttonText(), "00 : 01");
    EXPECT_FALSE(User::Instance().SpinPossible);
    drive().wait(0.6);
    EXPECT_EQ(buttonText(), "터치해주세요!");
    openMachine();
    EXPECT_EQ(textOf("SpinText"), "터치 시 시작합니다");

    setSpinIn(600);
    drive().wait(0.6);
    EXPECT_TRUE(drive().canTap("CloseSpinGameStart")) << "a machine without a spin lets the player out";
}

TEST_F(FreeSpin, TheReminderIsExplainedTwiceAndFollowsItsSwitch) {
    enterWithSpinIn(0);
    // The explanation must show in the first two rounds and stay away in the third. The opening is
    // written out here because openMachine would tap the panel away before it could be checked.
    for (const bool explained : {true, true, false}) {
        drive().tap("ShowSpinGameStart");
        drive().wait(0.9);
        ASSERT_EQ(drive().isVisible("TouchSloat_Alarm_BlackBack"), explained);
        // The button names give the state before the tap: tapping the OFF one leads to one
        // reminder at the next spin, tapping the On one further down leads to none.
        drive().tap("TouchSlotAlarm_OFF");
        spinAndClose();
        ASSERT_EQ(reminders().size(), 1u);
        EXPECT_EQ(reminders().front().fireTime, account().nextSpin);

        setSpinIn(0);
        openMachine();
        drive().tap("TouchSlotAlarm_On");
        spinAndClose();
        EXPECT_THAT(reminders(), testing::IsEmpty());
        setSpinIn(0);
    }
}

TEST_F(ScriptedSceneTest, AResumeMakesNoSpinDueWhileTheMachineTurnsOrItsPrizeIsUnanswered) {
    ScriptedPeer& peer = open(SceneId::Lobby);
    User::Instance().SpinUpdateTime = now();
    // Enough money that no greeting covers the lobby.
    User::Instance().asset = 1'000'000;
    loadScene(SceneId::Lobby);
    drive().wait(1);
    const auto resume = [&] {
        drive().pause();
        drive().resume();
        drive().frame();
    };
    drive().tap("ShowSpinGameStart");
    drive().wait(0.9);
    drive().tap("TouchSloat_Alarm_BlackBack");
    drive().tap("Play");
    drive().wait(0.5);
    // SpinUpdateTime has already passed, so a resume that looked at the time now would set
    // SpinPossible and allow a second spin.
    resume();
    EXPECT_FALSE(User::Instance().SpinPossible) << "while the machine turns";

    drive().tap("Play");
    drive().until([&] { return !peer.requests(2030).empty(); }, "the prize");
    drive().wait(1);
    resume();
    EXPECT_FALSE(User::Instance().SpinPossible) << "while the prize is unanswered";
    // A touch while the answer is outstanding must not start another round, so the count of prize
    // requests stays at one.
    drive().tap("Play");
    drive().wait(3);
    EXPECT_EQ(peer.requests(2030).size(), 1u);

    // slot_time is in epoch milliseconds. Ten minutes ahead, it keeps the spin locked after the
    // answer, until the time is moved back to now below.
    peer.reply(
        fmt::format(R"({{"code":2031,"asset":5000,"slot_time":{}}})", now().plusSeconds(600).epochMilliseconds()));
    drive().wait(0.5);
    EXPECT_FALSE(User::Instance().SpinPossible);
    drive().tap("CloseSpinGameStart");
    User::Instance().SpinUpdateTime = now();
    resume();
    EXPECT_TRUE(User::Instance().SpinPossible) << "once answered, a resume looks at the time again";
}

/// Frames a second; 0 for uneven frames.
class FreeSpinAtRate : public FreeSpin, public testing::WithParamInterface<int> {};

TEST_P(FreeSpinAtRate, ThePrizeReportedAndCelebratedIsTheSymbolOnScreen) {
    // The rate is part of the seed, 120 for rate 20 and 100 for uneven frames, so a failing case
    // repeats with the same numbers. The local generator varies the stop times and the uneven
    // frames.
    options.host.seed = 100 + GetParam();
    Random chance(options.host.seed);
    // Rate 20 gives frames of 0.05 seconds. Rate 0 draws a new length for each frame, between
    // 0.002 and 0.35 seconds.
    const auto step = [&] { host().step(GetParam() ? 1.0 / GetParam() : chance.real(0.002f, 0.35f)); };
    enterWithSpinIn(0);
    openMachine();

    std::set<std::int64_t> prizes;
    for (int spin = 1; spin <= 80; ++spin) {
        drive().tap("Play");
        drive().frame();
        // The stop time is drawn once, when the loop starts, so the machine is stopped at a
        // different point from spin to spin.
        for (const double stopAt = host().time() + chance.real(0.7f, 1.4f); host().time() < stopAt;) step();
        drive().tap("Play");
        // The frame limit turns a missing request into a failed assertion below instead of an
        // endless loop. At 144 frames a second it allows about 3.5 seconds.
        for (int frame = 0; frame < 500 && server().countOf(2030) < spin; ++frame) step();
        ASSERT_EQ(server().countOf(2030), spin);

        const std::int64_t prize = server().lastRequest(2030)->number("result").value();
        // The sprite number is the prize in units of 10,000, so 500,000 must show slot_img_50.
        // ElementsAre with one entry also demands that no second symbol is visible.
        ASSERT_THAT(symbolsOnScreen(), testing::ElementsAre("slot_img_" + std::to_string(prize / 10'000)));
        EXPECT_EQ(celebrates("SlotEffect_StarFront"), prize >= 500'000);
        EXPECT_EQ(celebrates("SlotEffect_circle"), prize == 1'000'000);
        prizes.insert(prize);
        drive().frame();
        // Makes the next spin due with the machine still open, so the next pass can tap Play
        // straight away.
        setSpinIn(0);
    }
    // Without this the checks above could pass on a single symbol coming up 80 times.
    EXPECT_EQ(prizes.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Rates, FreeSpinAtRate, testing::Values(20, 60, 144, 0));

}  // namespace
}  // namespace darov
