#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/user.h"
#include "minigames/jewel_mine/jewels.h"
#include "minigames/scripted_scene_test.h"
#include "platform/device/devices.h"
#include "platform/device/local/local_devices.h"
#include "platform/scene/screen.h"
#include "platform/ui/button.h"

namespace darov {
namespace {

class JewelMine : public ScriptedSceneTest {
protected:
    void visit() {
        loadScene(SceneId::MiniGameHub);
        drive().wait(1);
        drive().tap("GoJewelCatchGame");
        untilScene(SceneId::JewelMining);
        drive().wait(0.3);
    }

    void enterWith(int grade, int starChips) {
        account().jewel = grade;
        account().starChips = starChips;
        enterLobby();
        visit();
        // Switches the mining reminder on; the tests that expect a scheduled notification depend
        // on this tap.
        tap("TouchJewelAlarm_OFF");
    }

    void tap(std::string_view name) {
        drive().tap(name);
        drive().wait(0.3);
    }

    void enchant(std::string_view method, bool succeeds) {
        // Set first, because the server settles the outcome when the request arrives.
        server().luck().jewelUpgrades = succeeds;
        tap("RequestJewelLevelUp");
        tap(method);
        tap("Okay_Enchant_Btn");
    }

    // The cast to a reference throws if the named node is not a Button, so a wrong name cannot
    // pass as disabled.
    bool enabled(std::string_view name) { return dynamic_cast<Button&>(*drive().find(name).node).enabled(); }
    static const auto& reminders() { return host().devices().local().notifications.scheduled(); }
};

TEST_F(JewelMine, EachEnchantCostsWhatItSaidUpToTheDiamond) {
    const std::array methods{"Touch_Normal_Enchant_Btn", "Touch_Special_Enchant_Btn", "Touch_Defence_Enchant_Btn"};
    // One term for each step from grade 1: normal 10, special 75, defence 500, then normal 500 and
    // special 2500. The sum is spent to the last chip, as the final "0개" confirms.
    enterWith(1, 10 + 75 + 500 + 500 + 2500);
    for (int grade = 1; grade < kBestJewel; ++grade) {
        SCOPED_TRACE(grade);
        const int method = (grade - 1) % 3;
        const std::int64_t before = account().starChips;
        enchant(methods[static_cast<std::size_t>(method)], true);
        // The request numbers the methods from 1, the array from 0. Waiting for it here also means
        // the balance below is compared after the request was made.
        EXPECT_EQ(untilRequest(320).number("method"), method + 1);
        EXPECT_EQ(before - account().starChips, enchantCost(grade, kEnchantMethods[method]));

        // Closing is attempted before the outcome is out and must neither skip the forging nor
        // show the new grade.
        tap("CloseLevelUpPopUp");
        EXPECT_EQ(drive().find("resultJewel").sprite, fmt::format("jewel_img_j{}", grade)) << "revealed too early";
        drive().untilText("강 화 성 공");
        tap("CloseLevelUpPopUp");
        EXPECT_EQ(drive().find("jewel").sprite, fmt::format("jewel_img_j{}", grade + 1));
    }
    EXPECT_EQ(textOf("starChips"), "0개");
    EXPECT_EQ(textOf("jewelValue"), "100억금");
    EXPECT_TRUE(enabled("RequestJewelChange"));
    EXPECT_FALSE(enabled("RequestJewelLevelUp"));
}

TEST_F(JewelMine, TheForgeShowsTheWholeHammerOverTheMine) {
    enterWith(1, 100);
    enchant("Touch_Normal_Enchant_Btn", true);
    const Rect screen{{0, 0}, {1280, 720}};
    int blows = 0;
    for (int moment = 0; moment < 12; ++moment) {
        SCOPED_TRACE(moment);
        const std::vector<SeenNode> seen = drive().visibleNodes();
        const auto hammer = std::ranges::find(seen, "jewel_hammer", &SeenNode::sprite);
        // The hammer need not be in sight at each moment, so its absence is tolerated here and the
        // sum of sightings is checked after the loop.
        if (hammer != seen.end()) {
            ++blows;
            EXPECT_EQ(hammer->rect.intersection(screen), hammer->rect);
        }
        // Two pictures of the mine are expected at once, at each of the twelve moments.
        EXPECT_EQ(std::ranges::count(seen, "bg_jewel_mine", &SeenNode::sprite), 2);
        drive().wait(0.1);
    }
    EXPECT_GT(blows, 5);
}

TEST_F(JewelMine, AFailureBreaksTheJewelUnlessItWasDefended) {
    // The defended attempt at grade 3 takes 500, which leaves 250 for the normal one.
    enterWith(3, 750);
    enchant("Touch_Defence_Enchant_Btn", false);
    drive().untilText("강 화 실 패");
    EXPECT_EQ(drive().find("resultJewel").sprite, "jewel_img_j3");
    EXPECT_TRUE(heard("jewel_kept") && drive().isVisible("shield"));
    // A jewel that was kept starts no mining, so there is nothing to be reminded of until the
    // second attempt breaks it.
    EXPECT_THAT(reminders(), testing::IsEmpty());
    tap("CloseLevelUpPopUp");

    enchant("Touch_Normal_Enchant_Btn", false);
    drive().untilText("강 화 실 패");
    EXPECT_EQ(drive().find("resultJewel").sprite, "jewel_img_broken_j3");
    EXPECT_FALSE(drive().isVisible("successLight") || drive().isVisible("shield"));
    EXPECT_EQ(reminders().size(), 1u);

    drive().tap("CloseLevelUpPopUp");
    EXPECT_FALSE(drive().isVisible("jewel"));
    EXPECT_FALSE(enabled("RequestJewelChange"));
    // The text stops after the tens digit, so a reading from 29:50 to 29:59 passes.
    EXPECT_THAT(textOf("clock"), testing::StartsWith(" 29 : 5"));
}

TEST_F(JewelMine, TooFewStarChipsAreRefusedHereOrByTheServer) {
    enterWith(1, 14);
    tap("RequestJewelLevelUp");
    // The special method costs 15 at grade 1, one more than the balance, so the scene refuses by
    // itself and sends no 320.
    tap("Touch_Special_Enchant_Btn");
    EXPECT_EQ(textOf("enchantQuestion"), "스타칩 15개를 사용하여\n에메랄드를 특별강화하시겠습니까?");
    tap("Okay_Enchant_Btn");
    EXPECT_EQ(textOf("message"), "스타칩이 부족합니다.");
    EXPECT_EQ(server().countOf(320), 0);
    tap("CloseOneButtonPopUP");

    // Only the server's balance drops; the scene still counts 14, enough for the normal enchant at
    // 10. It therefore sends the request, and the same message now comes from the server's
    // refusal. No method is tapped, which shows that 1 is preselected.
    account().starChips = 0;
    tap("RequestJewelLevelUp");
    tap("Okay_Enchant_Btn");
    EXPECT_EQ(untilRequest(320).text("method"), "1");
    EXPECT_EQ(textOf("message"), "스타칩이 부족합니다.");
    EXPECT_FALSE(drive().isVisible("Okay_Enchant_Btn"));
}

TEST_F(JewelMine, AnExchangePaysTheShownValueAndMinesTheNextEmerald) {
    account().jewelEvent = true;
    enterWith(4, 0);
    Darov::Instance().IsJewel_Event = true;
    // Entered again so that the scene is built with the event flag already set.
    visit();
    tap("RequestJewelChange");
    EXPECT_THAT(textOf("message"), testing::StartsWith("1억금으로 교환하시겠습니까?"));
    account().mailbox.clear();
    tap("OkayTwoButtonPopUp");
    EXPECT_EQ(account().mailbox.at(0).count, 100'000'000);
    EXPECT_EQ(textOf("clock"), " 30 : 00");
    ASSERT_EQ(reminders().size(), 1u);
    EXPECT_NEAR(secondsUntil(reminders()[0].fireTime), 1800, 1);
    tap("TouchJewelAlarm_On");
    EXPECT_THAT(reminders(), testing::IsEmpty());

    drive().pause();
    // Mining takes 1800 seconds, so moving the calendar by 1792 during the pause leaves about
    // eight, and the end of the countdown is watched live.
    host().setCalendar(now().plusSeconds(1792));
    drive().resume();
    drive().untilText(" 00 : 0", 1);
    drive().until([&] { return drive().isVisible("jewel"); }, "the emerald", 12);
    EXPECT_EQ(textOf("jewelValue"), "100만금");
    EXPECT_TRUE(enabled("RequestJewelLevelUp"));
    EXPECT_TRUE(heard("jewel_pick"));
}

// None of these visits taps the hint away, so being shown is enough to use up one of its two
// appearances.
TEST_F(JewelMine, TheReminderIsPointedOutOnTwoVisits) {
    enterLobby();
    for (const bool pointedOut : {true, true, false}) {
        visit();
        EXPECT_EQ(drive().isVisible("TouchJewel_Alarm_BlackBack"), pointedOut);
    }
}

TEST_F(JewelMine, WithoutAJewelAfterMiningTheServerDecides) {
    ScriptedPeer& peer = open(SceneId::JewelMining);
    tap("TouchJewel_Alarm_BlackBack");
    User::Instance().coin = 100;
    // Grade 0 with no time remaining means that mining is over but no jewel is known. Both buttons
    // stay enabled, and the exchange question has no value before "으로".
    peer.reply(R"({"code":301,"now_jewel":0,"remain_time":0})");
    drive().wait(0.1);
    EXPECT_FALSE(drive().isVisible("jewel"));
    EXPECT_TRUE(enabled("RequestJewelChange") && enabled("RequestJewelLevelUp"));

    tap("RequestJewelChange");
    EXPECT_THAT(textOf("message"), testing::StartsWith("으로 교환하시겠습니까?"));
    tap("OkayTwoButtonPopUp");
    EXPECT_EQ(peer.requests(310).size(), 1u);
    peer.reply(R"({"code":311,"remain_time":1800})");
    drive().wait(0.3);
    EXPECT_FALSE(enabled("RequestJewelChange") || enabled("RequestJewelLevelUp"));

    peer.reply(R"({"code":301,"now_jewel":0,"remain_time":0})");
    drive().wait(0.1);
    tap("RequestJewelLevelUp");
    // These two taps go straight to the driver, without the helper's pause, so the second hits the
    // message while it is still opening and must not close it. Request 320 is not sent, even with
    // 100 coins.
    drive().tap("Okay_Enchant_Btn");
    drive().tap("CloseOneButtonPopUP");
    drive().wait(0.3);
    EXPECT_EQ(textOf("message"), "스타칩이 부족합니다.") << "closed while it was opening";
    EXPECT_TRUE(peer.requests(320).empty());
    tap("CloseOneButtonPopUP");
    EXPECT_FALSE(drive().isVisible("CloseOneButtonPopUP"));
}

TEST_F(JewelMine, AFourByThreeWindowShowsTheWholeMineFromSideToSide) {
    // At 1024x768 the 1280 design pixels across are scaled by 0.8, so the height shows 768 / 0.8 =
    // 960. The size is set before the scene is entered.
    options.host.windowWidth = 1024;
    options.host.windowHeight = 768;
    enterWith(1, 10);
    // Unclipped, in design pixels: the window shows 1280x960 of them.
    const Rect window = host().screen().visible();
    const Node& background = *drive().find("background").node;
    const Rect mine = background.toScreen().apply(background.bounds());
    EXPECT_EQ(mine.intersection(window), window) << "the window's edges are bare";
    // Covering the window is not enough, since a picture scaled up too far would also do that; one
    // pixel is left for rounding.
    EXPECT_LE(mine.size().x, window.size().x + 1) << "the mine is cropped at the sides";
}

TEST_F(JewelMine, OddAnswersLeaveItUsable) {
    ScriptedPeer& peer = open(SceneId::JewelMining);
    tap("TouchJewel_Alarm_BlackBack");
    // One above the diamond's grade 6, so there is no picture for it.
    peer.reply(R"({"code":301,"now_jewel":7,"remain_time":0})");
    drive().wait(0.1);
    EXPECT_FALSE(drive().isVisible("jewel"));

    User::Instance().coin = 100;
    peer.reply(R"({"code":301,"now_jewel":1,"remain_time":0})");
    drive().wait(0.1);
    for (const char* answer : {R"({"code":324})", R"({"code":321,"now_jewel":-3,"coin":1})"}) {
        // Cleared on each pass so that the count covers this attempt alone: two taps on the
        // confirmation may send only one 320. The second pass also shows that the first odd answer
        // left the enchant button working.
        peer.clear();
        tap("RequestJewelLevelUp");
        tap("Okay_Enchant_Btn");
        tap("Okay_Enchant_Btn");
        EXPECT_EQ(peer.requests(320).size(), 1u);
        peer.reply(answer);
        drive().wait(3.2);
    }
    tap("CloseLevelUpPopUp");
    drive().back();
    untilScene(SceneId::MiniGameHub);
}

}  // namespace
}  // namespace darov
