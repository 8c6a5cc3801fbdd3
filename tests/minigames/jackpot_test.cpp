/*
 * Checks the jackpot scene's rankings, explanation and alternating pot display. openWith pushes a
 * 5011 message to a player in the lobby, which brings up the scene with known data; winners and
 * potAfter then read back what is visible. The tests tap tabs in sequence, so each expectation
 * depends on the selections made before it.
 */
#include <fmt/core.h>

#include "support/game_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

class JackpotTest : public GameTest {
protected:
    void openWith(std::string_view twoCardPot, std::string_view threeCardPot) {
        enterLobby();
        // Only this first piece passes through fmt, hence its doubled braces; the piece added
        // after it is plain JSON. The pots are sent as quoted strings, which lets a test pass one
        // that is not a number.
        server().push(fmt::format(R"({{"code":5011,"twoCard_jackpot_asset":"{}","threeCard_jackpot_asset":"{}",)",
                                  twoCardPot, threeCardPot) +
                      R"("total":[
            {"twoCard":[{"nick":"a","rank":1,"asset":700},{"nick":"b","rank":2,"asset":600},
                        {"nick":"c","rank":3,"asset":500},{"nick":"d","rank":4,"asset":400},
                        {"nick":"e","rank":5,"asset":300},{"nick":"f","rank":6,"asset":200}]},
            {"threeCard":[{"nick":"[b]x","rank":1,"asset":50000000000},{"nick":"y","rank":2,"asset":550}]}],
          "week":[{"threeCard":[{"nick":"w","rank":1,"asset":10}]}]})");
        untilScene(SceneId::Jackpot);
    }

    std::vector<std::string> winners() {
        std::vector<std::string> names;
        for (const SeenNode& seen : drive().visibleNodes()) {
            // Rows without a winner have an empty text and are skipped, so an empty result means
            // that no name is shown.
            if (seen.node->name.starts_with("nickname") && !seen.text.empty()) names.push_back(seen.text);
        }
        return names;
    }

    std::string potAfter(double seconds) {
        drive().wait(seconds);
        return textOf("potGame") + " " + textOf("pot");
    }
};

TEST_F(JackpotTest, TheStandInsRankingIsReachedAndLeft) {
    enterLobby();
    drive().tap("GoJackpotScene");
    untilScene(SceneId::Jackpot);
    drive().wait(0.2);
    EXPECT_EQ(winners().size(), 5u);
    drive().back();
    untilScene(SceneId::Lobby);
}

TEST_F(JackpotTest, TheTabsChooseAmongTheSixRankings) {
    openWith("1", "2");
    // Both games are merged by amount and cut to five: y with 550 falls between b with 600 and c
    // with 500, and d with 400 drops out.
    EXPECT_THAT(winners(), ElementsAre("[b]x", "a", "b", "y", "c"));
    EXPECT_EQ(textOf("game1") + textOf("amount1") + textOf("game2"), "3장 다로브500억2장 다로브");
    EXPECT_EQ(drive().find("rankIcon2").sprite, "jackpot_icon_high2");

    drive().tap("Select_Poker");
    EXPECT_THAT(winners(), ElementsAre("a", "b", "c", "d", "e"));
    drive().tap("SelectWeekTab");
    EXPECT_THAT(winners(), ElementsAre());
    EXPECT_EQ(drive().find("rankIcon2").sprite, "jackpot_icon_rank2");
    drive().tap("Select_Total");
    EXPECT_THAT(winners(), ElementsAre("w"));

    drive().tap("SelectExplain");
    // A game chosen under the explanation does not bring the ranking back, but it is remembered:
    // the total tab then lists the three-card winners.
    drive().tap("Select_Badugi");
    EXPECT_THAT(winners(), ElementsAre());
    drive().tap("SelectTotalTab");
    EXPECT_THAT(winners(), ElementsAre("[b]x", "y"));
}

// When a pot opens, what wins it and what each channel adds are the server's figures, not the scene's.
TEST_F(JackpotTest, TheExplanationStatesNoFigureOfTheServers) {
    openWith("1", "2");
    drive().tap("SelectExplain");
    drive().wait(0.2);
    const Ref<Node> panel = drive().find("explanation").node;
    std::string said;
    for (const SeenNode& seen : drive().visibleNodes()) {
        // The rest of the scene may show such figures, so only text inside the panel counts.
        if (!seen.node->isWithin(*panel)) continue;
        said += seen.text + "\n";
        EXPECT_THAT(seen.sprite, testing::Not(testing::StartsWith("card_"))) << "a hand that would name the winner";
    }
    // Proves that the panel's text was collected; an empty string would pass the checks for absent
    // figures.
    EXPECT_THAT(said, testing::HasSubstr("따로 쌓입니다"));
    for (const char* figure : {"억", "%", "38", "광땡", "채널"})
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(figure)));
}

// The readings fall at about 2.5, 5.5 and 8.5 seconds, three seconds apart like the turns, so each
// lands well inside one. The three-card pot is the largest signed 64-bit value and must survive
// both parsing and grouping.
TEST_F(JackpotTest, ThePotsTakeTurnsUnlessOneGameIsChosen) {
    const std::string two = "- 2장 다로브 1,234,567";
    const std::string three = "- 3장 다로브 9,223,372,036,854,775,807";
    openWith("1234567", "9223372036854775807");
    EXPECT_NE(potAfter(0.1), two);
    EXPECT_EQ(potAfter(2.4), two);
    EXPECT_EQ(potAfter(3), three);
    EXPECT_EQ(potAfter(3), two);

    drive().tap("Select_Badugi");
    EXPECT_EQ(potAfter(2.5), three);
    EXPECT_EQ(potAfter(3), three);

    // The explanation belongs to neither game, so the turns resume, starting with the two-card
    // pot.
    drive().tap("SelectExplain");
    EXPECT_EQ(potAfter(2.5), two);
    EXPECT_EQ(potAfter(3), three);
}

TEST_F(JackpotTest, TheTickerLeavesEveryRowInSight) {
    openWith("1", "2");
    server().push(R"({"code":5021,"win":true,"win_game":"1","win_nickname":"고니","win_asset":"10000"})");
    drive().wait(0.6);
    const Rect ticker = drive().find("JackPotInfomation").rect;
    for (int row = 1; row <= 5; ++row) {
        EXPECT_TRUE(drive().find(fmt::format("row{}", row)).rect.intersection(ticker).empty()) << row;
    }
}

TEST_F(JackpotTest, AnEmptyOrUnreadablePotShowsZero) {
    // The second pot is a word, not a number, and has to read as 0 too.
    openWith("0", "많음");
    EXPECT_EQ(potAfter(1), "- 2장 다로브 0");
    EXPECT_EQ(potAfter(3), "- 3장 다로브 0");
}

}  // namespace
}  // namespace darov
