#include <fmt/core.h>

#include "core/sound/sound_managers.h"
#include "core/state/user.h"
#include "minigames/scripted_scene_test.h"

namespace darov {
namespace {

class GwangSelect : public ScriptedSceneTest {
protected:
    void visit() {
        drive().wait(1);
        drive().tap("GoCardSelectGame");
        untilScene(SceneId::GwangSelect);
        drive().wait(0.3);
    }

    void enterWith(int starChips, int result = 1) {
        account().starChips = starChips;
        server().luck().gwangResult = result;
        enter(SceneId::MiniGameHub);
        visit();
    }

    void tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            drive().tap(name);
            drive().wait(0.3);
        }
    }

    void expectWarning(std::string_view text) {
        EXPECT_THAT(textOf("message"), testing::StartsWith(text));
        tap({"CloseWarningPopUp"});
    }

    // Puts the calendar `seconds` before the round's end, so a negative value lands after it: -600
    // is ten minutes late. The wait then lets 1.1 seconds run, so 63 leaves about 61.9 on return.
    void leaveOnTheClock(double seconds) {
        host().setCalendar(User::Instance().sadari_endtime.plusSeconds(-seconds));
        drive().wait(1.1);
    }

    /// Returns the card that was drawn.
    std::string watchDraw() {
        drive().until([&] { return heard("gwang_reveal"); }, "the card");
        drive().wait(1);
        const std::string card = drive().find("resultCard").sprite;
        drive().untilText("지난 참가내역 추첨결과");
        drive().wait(0.6);
        return card;
    }

    /// `members` override the defaults: of two equal keys the first counts.
    static std::string roundReply(std::string_view members) {
        // Doubled braces are fmt's escape for literal ones, while `members` arrives as an argument
        // and keeps single braces. It has to stand before the defaults to override them.
        return fmt::format(R"({{"code":6031,{},"game_reult":[],"my_num":0,"my_select":0,"my_result":0,"my_starchip":0,)"
                           R"("result":1,"this_my_select":0,"this_my_starchip":0,"remain_time":5000}})",
                           members);
    }
};

TEST_F(GwangSelect, AWinningBetIsDrawnLiveAndPaidDouble) {
    enterWith(1000, 2);
    const int round = std::stoi(textOf("round"));
    tap({"Select_8_Gwang", "Select_betting_1000", "TouchBetting_Btn"});
    EXPECT_EQ(textOf("message"), "8광에 1000개를 베팅 하시겠습니까?");
    tap({"Confirm_OK_btn", "CloseWarningPopUp2", "Select_betting_5"});
    expectWarning("이번 회차에는 이미 베팅 한 상태입니다.");
    EXPECT_EQ(textOf("starChips"), "0개");
    EXPECT_EQ(textOf("myBet"), "내 선택 : 8광 / 1000개");
    EXPECT_EQ(drive().find("Select_betting_1000").sprite, "select_btn_bet_on");
    EXPECT_FALSE(drive().canTap("Select_3_Gwang"));

    // Emptied so that at(0) below is the prize and not an older mail.
    account().mailbox.clear();
    leaveOnTheClock(0);
    EXPECT_TRUE(BG_Manager::Instance().audio.muted());
    EXPECT_EQ(watchDraw(), "card_8");
    EXPECT_FALSE(BG_Manager::Instance().audio.muted());
    EXPECT_TRUE(drive().showsText("스타칩 2000개를 획득하셨습니다."));
    EXPECT_EQ(account().mailbox.at(0).count, 2000);

    // The drawn bet stays on show until the result pop-up is closed.
    EXPECT_EQ(textOf("myBet"), "내 선택 : 8광 / 1000개");
    tap({"CloseResultPopUp"});
    EXPECT_EQ(textOf("myBet"), "내 선택 : 없음");
    tap({"showResultButtonPopUp"});
    EXPECT_EQ(drive().find(fmt::format("history{}", round)).sprite, "select_btn_8guang");
    tap({"closeResultButtonPopUp"});
    EXPECT_EQ(textOf("round"), std::to_string(round + 1));
    EXPECT_TRUE(drive().canTap("Select_3_Gwang"));
    // With under a minute left betting is closed, and the label returns to the bet last drawn
    // although this round has none.
    leaveOnTheClock(50);
    EXPECT_EQ(textOf("myBet"), "내 선택 : 8광 / 1000개") << "the last bet drawn";
    EXPECT_FALSE(drive().canTap("Select_3_Gwang"));
}

// The stake is on 3광 while the result is 2, so card_8 loses. The calendar passes the round's end
// outside the scene, and the draw is still played on the next visit.
TEST_F(GwangSelect, ABetLostWhileAwayIsDrawnOnReturn) {
    enterWith(50, 2);
    tap({"Select_3_Gwang", "Select_betting_50", "TouchBetting_Btn", "Confirm_OK_btn", "CloseWarningPopUp2",
         "ClickBack"});
    leaveOnTheClock(-600);
    visit();
    EXPECT_EQ(textOf("myBet"), "내 선택 : 3광 / 50개");
    EXPECT_EQ(watchDraw(), "card_8");
    EXPECT_EQ(drive().find("resultChoice").sprite, "select_btn_3guang");
    EXPECT_TRUE(drive().showsText("보상을 획득하지 못하였습니다."));
    drive().back();
    drive().wait(0.3);
    EXPECT_THAT(textOf("time"), testing::StartsWith("남은시간  02 : 49"));
}

// One chip short of 50, then too late, then left over from the last round: the count of request
// 6020 at the end covers all these attempts.
TEST_F(GwangSelect, AnIncompleteLateOrLeftOverBetIsNeverSent) {
    enterWith(49);
    tap({"TouchBetting_Btn"});
    expectWarning("광을 선택해 주세요.");
    tap({"Select_3_Gwang", "TouchBetting_Btn"});
    expectWarning("베팅액을 선택해 주세요.");
    tap({"Select_betting_50", "TouchBetting_Btn"});
    expectWarning("스타칩이 부족합니다.");

    tap({"Select_betting_5"});
    // About 61.9 seconds remain, enough for the question to open. The clock then drops to 60 while
    // it is open, so the refusal has to come from the confirmation and not from the bet button.
    leaveOnTheClock(63);
    tap({"TouchBetting_Btn"});
    leaveOnTheClock(60);
    tap({"Confirm_OK_btn"});
    expectWarning("남은 시간이 1분 이하일 경우에는");
    drive().untilText("지금은 베팅할 수 없습니다!");
    EXPECT_FALSE(drive().canTap("Select_8_Gwang"));
    EXPECT_FALSE(drive().canTap("Select_betting_5"));

    // The new round starts with neither card nor stake selected, so both warnings appear again in
    // their first order.
    leaveOnTheClock(0);
    drive().untilText("광을 선택해주세요!");
    tap({"TouchBetting_Btn"});
    expectWarning("광을 선택해 주세요.");
    tap({"Select_8_Gwang", "TouchBetting_Btn"});
    expectWarning("베팅액을 선택해 주세요.");

    tap({"Select_betting_5", "TouchBetting_Btn"});
    leaveOnTheClock(0);
    drive().wait(1);
    EXPECT_FALSE(drive().isVisible("Confirm_OK_btn")) << "it asks about the last round";
    EXPECT_EQ(server().countOf(6020), 0);
}

TEST_F(GwangSelect, ShowsOnlyTheRoundsThatExistAndTheServersRefusal) {
    ScriptedPeer& peer = open(SceneId::GwangSelect);
    peer.reply(roundReply(R"("game_reult":[{"num":8,"result":1}])"));
    drive().wait(0.1);
    tap({"showResultButtonPopUp", "closeResultButtonPopUp"});
    // Slots run from 1 to 8, so 0 and 9 have no place, and result 7 is no known card and leaves
    // slot 2 face down. Slot 8 is face down again because this list replaces the earlier one.
    peer.reply(roundReply(R"("game_reult":[{"num":0,"result":1},{"num":1,"result":2},{"num":2,"result":7},)"
                          R"({"num":5,"result":1},{"num":9,"result":1}])"));
    drive().wait(0.1);
    tap({"showResultButtonPopUp"});
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(drive().find(fmt::format("history{}", slot)).sprite, slot == 1   ? "select_btn_8guang"
                                                                       : slot == 5 ? "select_btn_3guang"
                                                                                   : "select_img_back");
    }

    // Nobody is logged in, so the balance is set by hand to exactly the stake; otherwise the scene
    // would refuse the bet before the peer could.
    User::Instance().coin = 5;
    peer.answer(6020, R"({"code":6023})");
    tap({"closeResultButtonPopUp", "Select_3_Gwang", "Select_betting_5", "TouchBetting_Btn", "Confirm_OK_btn"});
    expectWarning("이번 회차에는 이미 베팅 한 상태입니다.");
}

// The replies build on each other. Two finished rounds give 3 by counting, but once "now" has
// named round 0, a later reply without it leaves 0 in place until "now" says 5.
TEST_F(GwangSelect, TheRoundIsCountedOnlyUntilTheServerNamesIt) {
    ScriptedPeer& peer = open(SceneId::GwangSelect);
    const std::pair<const char*, const char*> replies[] = {
        {R"("game_reult":[{"num":1,"result":1},{"num":2,"result":2}])", "3"},
        {R"("now":0,"game_reult":[{"num":1,"result":1}])", "0"},
        {R"("game_reult":[{"num":1,"result":1},{"num":2,"result":2}])", "0"},
        {R"("now":5)", "5"},
    };
    for (const auto& [members, round] : replies) {
        peer.reply(roundReply(members));
        drive().wait(0.1);
        EXPECT_EQ(textOf("round"), round) << members;
    }
}

TEST_F(GwangSelect, AReplyDuringTheDrawChangesNeitherItNorTheNextBet) {
    ScriptedPeer& peer = open(SceneId::MiniGameHub);
    // The my_ members describe the round being drawn and the this_my_ members the bet on the next
    // one. Twice 2000000000 is 4000000000, which does not fit a signed 32-bit integer.
    peer.reply(roundReply(R"("my_select":1,"my_result":1,"my_starchip":2000000000)"));
    untilScene(SceneId::GwangSelect);
    drive().wait(1);
    const std::string withBet = roundReply(R"("this_my_select":2,"this_my_starchip":250)");
    // Sent while the draw is running, and also given as the answer to request 6030, so the bet on
    // 8광 must wait for the pop-up to close before it shows.
    peer.reply(withBet);
    peer.answer(6030, withBet);

    EXPECT_EQ(watchDraw(), "card_3");
    EXPECT_TRUE(drive().showsText("스타칩 4000000000개를 획득하셨습니다."));
    tap({"CloseResultPopUp"});
    EXPECT_EQ(textOf("myBet"), "내 선택 : 8광 / 250개");
    EXPECT_TRUE(drive().isVisible("marker2"));
}

}  // namespace
}  // namespace darov
