/*
 * Plays rounds with chosen symbols on the reels and checks which hits are found, what they pay and
 * how they are shown. landOn() overwrites the visible symbols once the machine reaches its Result
 * state, and untilIdle() lets it evaluate them. The fixture notes each hit as it is processed, by
 * symbol and chain length, so "A4" is a chain of four A.
 */
#include <set>

#include "machine_test.h"
#include "slot/base_slot_game_ui.h"
#include "slot/pay_table.h"

namespace darov::Rotaval {
namespace {

using testing::ElementsAre;

class Hits : public MachineTest {
protected:
    Hits() {
        slot.debug.fastSpin = true;
        slot.callbacks.onProcessHit.add([this](const HitInfo& hit) {
            shown.push_back(hit.hitSymbol->name + std::to_string(hit.hitChains));
            shownAt.push_back(engine.time());
        });
    }

    // Clears shown but not shownAt, whose times go on adding up over all the rounds of a test.
    void playRound(std::string grid) {
        shown.clear();
        landOn(std::move(grid));
        untilIdle();
    }

    std::vector<std::string> shown;
    std::vector<double> shownAt;
};

TEST_F(Hits, EnabledLinesAndScattersPayIntoTheBooks) {
    // Amounts are the pay times the bet of 10. In the second row the wild makes A4 for 20 and B5
    // takes B's last amount, 3, so 200 + 30 = 230. Scatters count anywhere on the screen: the
    // third S lies on the line that is off and still completes S3.
    const struct {
        const char* grid;
        std::vector<std::string> hits;
        int won, freeSpins, bonuses;
    } cases[] = {
        {"AA.AA B.BBB .....", {}, 0, 0, 0},        {"WAAA. BBBBB .....", {"A4", "B5"}, 230, 0, 0},
        {"WWWWW ..... .....", {"W5"}, 5000, 0, 0}, {"..... ..... AAAAA", {}, 0, 0, 0},  // the third line is off
        {"S.... S.... .....", {}, 0, 0, 0},        {"S.... S.... ....S", {"S3"}, 0, 2, 0},
        {"XWX.. ..... .....", {"X3"}, 0, 1, 1},  // this round was one of the two free spins
    };
    start();
    slot.SetBet(10);
    slot.lineManager.EnableNextLine();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.grid);
        const int before = slot.gameInfo.balance;
        playRound(row.grid);
        EXPECT_EQ(shown, row.hits);
        // A line costs five times the bet, and two lines are on: 100 a round.
        EXPECT_EQ(slot.gameInfo.balance - before, row.won - 5 * 10 * 2);
        EXPECT_EQ(slot.gameInfo.freeSpins, row.freeSpins);
        EXPECT_EQ(slot.gameInfo.bonuses, row.bonuses);
    }
    // The first two times belong to A4 and B5 of the second row, the first round with any hits.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 1, 0.05) << "each hit holds the next back";
}

TEST_F(Hits, ALineThatLeavesTheScreenNeverPays) {
    // Order -1 puts this line ahead of the fixture's three, which makes it the one that is on. It
    // runs through rows 0, 1, 2, 3, 4 and leaves the three visible rows at the fourth reel, so
    // even its first three A pay nothing.
    slot.lineManager.add({.order = -1, ._path = "1", .pathLoopMode = LoopMode::Continue});
    start();
    playRound("AAAAA AAAAA AAAAA");
    EXPECT_EQ(slot.gameInfo.totalHits, 0);
}

TEST_F(Hits, AWayGamePaysEachRunOfCellsOnceAndAtItsFullLength) {
    slot.config.alternativeLineCheck = slot.debug.alwaysMaxLines = true;
    slot.lineManager.CreateLinesForWayGame();
    start();
    std::set<std::vector<int>> paths;
    for (const auto& line : slot.lineManager.lines) paths.insert(line->paths);
    EXPECT_EQ(paths.size(), 243u);
    // Rows 0 and 1 are hidden, so paths use 2 to 4. The first reel changes every 81 lines, and the
    // rest count in threes from the second reel: 86 = 1 x 81 + 2 + 1 x 3 gives the steps 1, 2, 1,
    // 0, 0 below row 2.
    EXPECT_THAT(slot.lineManager.lines[81 + 5]->paths, ElementsAre(3, 4, 3, 2, 2));

    // The second reel offers both an A and a wild, which makes two runs of four. Three lines share
    // each run and differ only on the last reel, yet it pays once.
    playRound("A.A.. .A... .W.A.");
    EXPECT_THAT(shown, ElementsAre("A4", "A4"));
    EXPECT_EQ(slot.gameInfo.roundBalance, 2 * 20 - 5 * 243);
}

TEST_F(Hits, BonusRoundsComeBeforeFreeSpinsAndSwapsLastAsLongAsTheirMode) {
    SlotModeManager& modes = slot.modes;
    modes.freeSpinMode.symbolSwaps = {{symbol('.'), symbol('A')}};
    modes.bonusMode.symbolSwaps = {{symbol('.'), symbol('B')}};
    modes.freeSpinMode.forcePlay = modes.bonusMode.forcePlay = true;
    start();
    std::string strips;
    slot.callbacks.onRoundStart.add([&] { strips += slot.reels.back().symbols.back()->name; });

    slot.AddFreeSpin(2);
    // A negative amount is ignored; had it counted, the one bonus added next would not be enough
    // for a round.
    slot.AddBonus(-5);
    slot.AddBonus(1);
    play();
    drive.wait(30);
    // One letter for each round start: the bonus round, two free spins, and the blank that is back
    // once the swaps have ended.
    EXPECT_EQ(strips, "BAA.");
    EXPECT_THAT(shown, ElementsAre("B5", "A5", "A5"));
}

TEST_F(Hits, WhatIsSwappedInDuringARoundDoesNotPayInIt) {
    start();
    landOn("..... ..... .....");
    // Fills the reels with scatters after they have landed; they would pay if they counted in this
    // round.
    slot.symbolManager.ApplySymbolMap({}, {symbol('.'), symbol('S')});
    untilIdle();
    EXPECT_EQ(slot.gameInfo.totalHits, 0);
}

TEST_F(Hits, LinesSwitchOnlyBetweenSpinsAndTheFirstStaysOn) {
    start();
    LineManager& lines = slot.lineManager;
    EXPECT_FALSE(lines.DisableCurrentLine());
    lines.EnableAllLines();
    EXPECT_FALSE(lines.EnableNextLine());
    EXPECT_TRUE(lines.DisableCurrentLine());

    play();
    // One line is off at this point, so the refusal comes from the running spin, not from a lack
    // of lines.
    EXPECT_FALSE(lines.EnableNextLine());
    lines.DisableAllLines();
    EXPECT_EQ(lines.activeLines(), 2);

    untilIdle();
    lines.DisableAllLines();
    EXPECT_EQ(lines.activeLines(), 1);
    EXPECT_TRUE(lines.lines[0]->isLineEnabled);
    EXPECT_FALSE(lines.lines[1]->isLineEnabled);
}

TEST_F(Hits, TheEffectIsTheSymbolsOwnOrElseTheLongestGeneralOne) {
    slot.effects.symbolHitEffects = {{"two", 2}, {"fiveA", 5, symbol('A')}, {"four", 4}, {"threeA", 3, symbol('A')}};
    const struct {
        char symbol;
        int chains;
        const char* effect;
    } cases[] = {{'A', 5, "fiveA"}, {'A', 4, "threeA"}, {'A', 2, "two"}, {'B', 5, "four"}, {'B', 1, "fiveA"}};
    // An effect for the symbol itself wins over a longer general one: A4 takes threeA, not four.
    // A2 is too short for it and falls back to two. B1 reaches none of the lengths and gets fiveA,
    // although that belongs to A.
    for (const auto& row : cases) {
        HitInfo hit(slot, *symbol(row.symbol));
        hit.hitChains = row.chains;
        EXPECT_EQ(slot.effects.GetHitEffect(hit)->id, row.effect);
    }
}

TEST_F(Hits, AReplayRunsAfterTheRoundAndTheNextSpinCutsItShort) {
    slot.effects.lineHitEffect.displayAsPlayback = true;
    slot.effects.symbolHitEffects = {{.duration = 1}};
    start();
    slot.lineManager.SwitchAllLines(true, true);
    playRound("AAA.. SSS.. BB...");
    drive.wait(0.3);
    const SymbolHolder& cell = *slot.GetVisibleHolders().front();
    EXPECT_THAT(shown, ElementsAre("A3"));
    EXPECT_FALSE(cell.image->isWithin(*slot.mainScreen));
    // Cells are 150 apart around the middle, so this is the leftmost cell of the top row. It has
    // left mainScreen for the replay but keeps its place.
    EXPECT_EQ(cell.image->positionIn(*slot.node), Vec2(-300, 150));
    EXPECT_GT(cell.image->scale.x, 1.2f);
    EXPECT_TRUE(engine.stage()->find("lineTrail"));

    // The new spin must process the waiting hits at once and put the cell back before any frame
    // runs.
    play();
    EXPECT_THAT(shown, ElementsAre("A3", "B2", "S3"));
    EXPECT_TRUE(cell.image->isWithin(*slot.mainScreen));
    EXPECT_EQ(cell.image->scale, Vec2{1});
    EXPECT_FALSE(engine.stage()->find("lineTrail"));
}

TEST_F(Hits, TheDisplayAndThePayTableShowTheBooksAndThePays) {
    slot.layout.Refresh();
    const auto label = [this] { return engine.stage()->add<Label>(); };
    const SlotGameView view{.textMoney = label(),
                            .textRoundCost = label(),
                            .textRound = label(),
                            .textIncome = label(),
                            .freeSpinMarker = engine.stage()->add()};
    BaseSlotGameUI display(slot, view, {.betIndex = 1});
    EXPECT_EQ(view.textRoundCost->text(), "50");
    EXPECT_FALSE(view.freeSpinMarker->visible);
    untilIdle();
    display.RaiseBet();
    display.RaiseBet();

    landOn("BB... SSS.. .....");
    // Lowering the bet in mid-round leaves that round's sums alone: at a bet of 100 the line costs
    // 500 and B2 pays 200, which makes -300.
    display.LowerBet();
    untilIdle();
    EXPECT_EQ(view.textMoney->text(), "700");
    EXPECT_EQ(view.textIncome->text(), "( -300 )");
    EXPECT_EQ(view.textRound->text(), "Round. 2");
    EXPECT_TRUE(view.freeSpinMarker->visible);

    const PayTableGen table{slot, engine.stage()->add()};
    table.Generate();
    // A second Generate replaces the entries of the first instead of adding to them.
    table.Generate();
    drive.frame();
    EXPECT_EQ(table.target->children().size(), 6u);
    EXPECT_TRUE(drive.showsText("Free Spin"));
}

}  // namespace
}  // namespace darov::Rotaval
