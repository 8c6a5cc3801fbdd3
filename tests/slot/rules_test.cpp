/*
 * Checks the machine's rules as plain calculations, without a running machine: reading pay texts,
 * tracing line paths, measuring chains, finding where a stopping holder rests and describing pays.
 * Most tests walk a table of inputs and expected results, and a row shows one rule or one edge of
 * it.
 */
#include "slot/pay_table.h"
#include "slot/spindrel.h"
#include "support/test_environment.h"

namespace darov::Rotaval {
namespace {

using testing::ElementsAre;
using SlotRules = TestEnvironment;

TEST_F(SlotRules, PayTextsGiveTheShortestPayingChainAndTheAmounts) {
    // Place n in the text is the pay for a chain of n, and longer chains take the last amount, so
    // nine A still pay 100. Spaces and trailing commas do no harm, but a word or a gap in the
    // middle voids the whole text, even where an amount came before it.
    const struct {
        const char* text;
        int minChains, forThree, forNine;
    } cases[] = {
        {"0,0,5,20,100", 3, 5, 100}, {"0,0,0,0,50", 5, 0, 50}, {"7, 8,,", 1, 8, 8}, {"0,0,0,0,0", -1, 0, 0},
        {"0,0,five", -1, 0, 0},      {"1,,3", -1, 0, 0},       {"", -1, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        Symbol symbol{._pays = row.text};
        // Works out minChains from the text, so it has to run before the checks.
        symbol.Validate();
        EXPECT_EQ(symbol.minChains, row.minChains);
        EXPECT_EQ(symbol.paysFor(9), row.minChains != -1);
        EXPECT_EQ(symbol.GetPayAmount(3), row.forThree);
        EXPECT_EQ(symbol.GetPayAmount(9), row.forNine);
    }
    EXPECT_THAT(logText(), testing::HasSubstr("0,0,five"));
}

TEST_F(SlotRules, PathsFollowTheirStepsAndThenTheirLoopMode) {
    const struct {
        LineSetup line;
        std::vector<int> rows;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0}},
        {{0, 0, "1,1", LoopMode::PingPong}, {0, 1, 2, 1, 0}},
        {{0, 0, "2,-1", LoopMode::PingPong}, {0, 2, 1, 2, 0}},
        {{0, 0, "1", LoopMode::Continue}, {0, 1, 2, 3, 4}},
        {{0, 0, "0,1", LoopMode::Continue}, {0, 0, 1, 2, 3}},
        {{0, 0, "1,-1", LoopMode::Loop}, {0, 1, 0, 1, 0}},
        {{0, 2, "-1", LoopMode::Stay}, {2, 1, 1, 1, 1}},
        {{0, 1, "up", LoopMode::Continue}, {1, 1, 1, 1, 1}},
    };
    for (const auto& row : cases) EXPECT_EQ(tracePath(row.line, 5), row.rows) << row.line._path;
}

TEST_F(SlotRules, ChainsRunFromTheLeftAndWildsStandIn) {
    // ParseChains answers with a pointer to the symbol, so all cells of one kind must share a
    // single object.
    std::map<char, Symbol> kinds{{'A', {}},
                                 {'B', {}},
                                 {'W', {.matchType = MatchType::Wild}},
                                 {'S', {.matchType = MatchType::Scatter}},
                                 {'I', {.ignoreThisRound = true}}};
    const struct {
        std::string_view line;
        char symbol;
        int length;
    } cases[] = {
        {"AAAAA", 'A', 5}, {"WAAB", 'A', 3}, {"AWBA", 'A', 2}, {"WWWWW", 'W', 5}, {"WWBWA", 'B', 4},
        {"ABAAA", 'A', 1}, {"SSS", 'S', 0},  {"WSA", 'W', 1},  {"III", 'I', 0},   {"WIA", 'W', 1},
    };
    for (const auto& row : cases) {
        Strip symbols;
        for (const char name : row.line) symbols.push_back(&kinds.at(name));
        const Chain chain = ParseChains(symbols);
        EXPECT_EQ(chain.symbol, &kinds.at(row.symbol)) << row.line;
        EXPECT_EQ(chain.length, row.length) << row.line;
    }
}

TEST_F(SlotRules, AStoppingHolderAlwaysMovesOnToARowLine) {
    const struct {
        float y;
        int extraCells;
        float rest;
    } cases[] = {{-250, 0, -400}, {-350, 0, -600}, {-400, 0, -600}, {-300, 0, -400}, {0, 0, -200}, {-250, 2, -800}};
    for (const auto& row : cases) EXPECT_EQ(stopDestination(row.y, 200, row.extraCells), row.rest) << row.y;
}

TEST_F(SlotRules, ThePayTableListsWhatCanBeWonOnTheReelsThereAre) {
    Symbol symbol{._pays = "0,2,0,20,100"};
    symbol.Validate();
    // Chains that pay 0 are left out, and the 100 for five needs a reel that is not there.
    EXPECT_THAT(describePays(symbol, 4).chains, ElementsAre("2", "4"));
    EXPECT_THAT(describePays(symbol, 4).payouts, ElementsAre("2", "20"));
    symbol.payType = PayType::FreesSpin;
    // Free spins get a single text instead of one amount for each chain.
    EXPECT_THAT(describePays(symbol, 4).payouts, ElementsAre("Free Spin"));
}

}  // namespace
}  // namespace darov::Rotaval
