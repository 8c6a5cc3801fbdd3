/*
 * Checks the line that announces jackpots and jewel upgrades across scenes: its wording, its
 * timing and the room it takes. The helpers push a server message and then let a little time pass,
 * 0.6 seconds for a jackpot and 0.1 for a jewel, and this time is part of the sums in the tests.
 */
#include <fmt/core.h>

#include "support/game_test.h"

namespace darov {
namespace {

class TickerTest : public GameTest {
protected:
    TickerTest() { enter(SceneId::MiniGameHub); }

    void jackpot(int game, std::string_view nickname, std::int64_t amount) {
        server().push(fmt::format(R"({{"code":5021,"win":true,"win_game":"{}","win_nickname":"{}","win_asset":{}}})",
                                  game, nickname, amount));
        drive().wait(0.6);
    }

    void jewel(int grade) {
        server().push(fmt::format(R"({{"code":333,"nickname":"광부","now_jewel":{}}})", grade));
        drive().wait(0.1);
    }
};

TEST_F(TickerTest, AJackpotIsShownForFiveSeconds) {
    jackpot(2, "[b]타짜", 1'000'000'000'000);
    EXPECT_EQ(textOf("ticker"), "[잭팟 당첨 알림] 3장 다로브에서 (b)타짜 님이  1조를 획득하였습니다.");
    drive().wait(3);
    // Arrives 3.6 seconds into the first line and restarts the five seconds: after 0.6 + 4 the new
    // line still shows, and 0.7 later, at 5.3, it is gone.
    jackpot(1, "고니", 350'000'000);
    drive().wait(4);
    EXPECT_EQ(textOf("ticker"), "[잭팟 당첨 알림] 2장 다로브에서 고니 님이  3억 5000만을 획득하였습니다.");
    drive().wait(0.7);
    EXPECT_FALSE(drive().isVisible("ticker"));
}

TEST_F(TickerTest, AJewelCutsTheLineOffAndFollowsThreeSecondsLaterIfItIsRare) {
    for (const auto& [grade, line] :
         {std::pair{5, "[보석 강화 알림] 광부님이 사파이어 강화에 성공해서 토파즈를 획득하였습니다."},
          {6, "[보석 강화 알림] 광부님이 토파즈 강화에 성공해서 다이아몬드를 획득하였습니다."},
          {4, ""}}) {
        jackpot(1, "고니", 10'000);
        jewel(grade);
        // At about 2.8 seconds after the jewel message the ticker is still hidden, and at 3.6 its
        // line has appeared. Grade 4 cuts the jackpot off too but brings no line of its own.
        drive().wait(2.7);
        EXPECT_FALSE(drive().isVisible("ticker"));
        drive().wait(0.8);
        EXPECT_EQ(drive().isVisible("ticker") ? textOf("ticker") : "", line);
    }
}

TEST_F(TickerTest, ItLeavesTheTabsUnderTheTopBarInSight) {
    for (const auto& [scene, tab] : {std::pair{SceneId::MyRoom, "SelectMyinfo"},
                                     {SceneId::Settings, "SelectSound"},
                                     {SceneId::Shop, "Select_Dia"},
                                     {SceneId::RoomList, "roomList"}}) {
        SCOPED_TRACE(sceneName(scene));
        loadScene(scene);
        untilScene(scene);
        // The tab has to be in place before its rectangle is compared with the ticker's.
        drive().wait(1);
        jackpot(1, "고니", 10'000);
        EXPECT_TRUE(drive().find("JackPotInfomation").rect.intersection(drive().find(tab).rect).empty());
    }
}

TEST_F(TickerTest, InAGameItTakesTheHintsPlaceAndGivesItBack) {
    loadScene(SceneId::Roulette);
    drive().wait(1);
    const Vec2 hint = drive().find("hint").rect.centre();
    jackpot(1, "고니", 10'000);
    EXPECT_NEAR(drive().find("ticker").rect.centre().y, hint.y, 2);
    EXPECT_FALSE(drive().isVisible("hint"));
    // A grade too low for a line ends the jackpot without a successor, which frees the place for
    // the hint at once.
    jewel(4);
    EXPECT_TRUE(drive().isVisible("hint"));
}

}  // namespace
}  // namespace darov
