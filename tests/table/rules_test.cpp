/*
 * Checks the table's rules as plain functions, without a scene or a server: money texts and chips,
 * lit buttons, hands, voice lines, seats and the reasons to leave. Most tests run a list of inputs
 * against expected results, with the cases set on either side of a limit. MadeHands and Announcer
 * remember what went before, so there the order of calls is part of the case. Where a line is
 * picked at random, a seeded Random is used and the check accepts the whole set of variants.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "core/state/money.h"
#include "table/rules/betting_rules.h"
#include "table/rules/chat_phrases.h"
#include "table/rules/seat_rules.h"
#include "table/rules/table_money.h"
#include "table/rules/voice_lines.h"

namespace darov::table {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Positive sums lose their small end as they grow: from 1억 the part below 만 goes, from 1조 the part
// below 억. Groups of zeros are left out, and later groups are padded to four digits, as in 1만
// 0005금. Negative sums are written in full. The least value has no positive counterpart in 64
// bits, so it cannot simply be negated.
TEST(TableMoney, IsShortenedAsItGrows) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0금"},
        {10'000, "1만"},
        {10'005, "1만 0005금"},
        {99'999'999, "9999만 9999금"},
        {123'456'789, "1억 2345만"},
        {999'999'999'999, "9999억 9999만"},
        {1'234'567'890'123, "1조 2345억"},
        {10'000'000'000'000'000, "1경"},
        {12'345'678'901'234'567, "1경 2345조 6789억"},
        {-123'456'789, "-1억 2345만 6789금"},
        {kLeastMoney, "-922경 3372조 0368억 5477만 5808금"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(setMoneyText(money, false), text);

    // Chips take 개 even after a bare 만, where money drops its unit.
    EXPECT_EQ(setMoneyText(0, true), "0개");
    EXPECT_EQ(setMoneyText(10'000, true), "1만개");
    EXPECT_EQ(setMoneyText(11'234, true), "1만 1234개");
}

TEST(TableMoney, IsDrawnAsThreeKindsOfChipWithinThePool) {
    // Kind n stands for 10 to the power n - 1, up to kind 11. Here 12 chips of 10,000,000,000, 3
    // of 1,000,000,000 and 4 of 100,000,000 make 123,400,000,000, and the rest is not drawn, as
    // three kinds are the limit. A zero digit uses up no kind, so 1,000,207 reaches its last 7.
    EXPECT_THAT(splitIntoChips(123'456'789'012, 1000),
                ElementsAre(ChipStack{11, 12}, ChipStack{10, 3}, ChipStack{9, 4}));
    EXPECT_THAT(splitIntoChips(1'000'207, 1000), ElementsAre(ChipStack{7, 1}, ChipStack{3, 2}, ChipStack{1, 7}));
    EXPECT_THAT(splitIntoChips(kMostMoney, 1000), ElementsAre(ChipStack{11, 1000}));
    // The pool cuts the count from the small end: nine hundreds leave room for two of the nine
    // tens.
    EXPECT_THAT(splitIntoChips(999, 11), ElementsAre(ChipStack{3, 9}, ChipStack{2, 2}));
    EXPECT_THAT(splitIntoChips(999, 0), IsEmpty());
    EXPECT_THAT(splitIntoChips(-5, 1000), IsEmpty());
}

TEST(TableMoney, APotIsBigByItsChannel) {
    // Each limit belongs to its own pot size, so one less is not yet big. Channels outside 1 to 5
    // have no big pot at any amount.
    const std::int64_t from[] = {20'000'000, 200'000'000, 2'500'000'000, 20'000'000'000, 300'000'000'000};
    for (int channel = 1; channel <= 5; ++channel) {
        EXPECT_FALSE(isBigPot(channel, from[channel - 1] - 1)) << channel;
        EXPECT_TRUE(isBigPot(channel, from[channel - 1])) << channel;
    }
    for (const int channel : {0, 6, 99}) EXPECT_FALSE(isBigPot(channel, kMostMoney));
}

TEST(BettingRules, LightWhatTheTurnAllows) {
    const std::pair<Turn, const char*> cases[] = {
        {{.opens = true, .mayRaise = true}, "half die"},
        {{.opens = true, .smallOpenings = true, .mayRaise = true}, "check pping half quarter die"},
        {{.opens = true, .smallOpenings = true}, "check die"},
        {{.mayRaise = true, .hasCalled = true, .money = 5}, "half quarter call die"},
        {{.mayRaise = true, .money = 101, .callMoney = 100}, "tadang half quarter call die"},
        {{.mayRaise = true, .money = 100, .callMoney = 100}, "call die"},
        {{.mayRaise = true, .hasCalled = true, .money = 900, .callMoney = 100}, "call die"},
        {{.money = 900, .callMoney = 100}, "call die"},
    };
    for (const auto& [turn, expected] : cases) {
        std::string words;
        // Words are joined in the order of the Bet values, so the expected strings have to keep
        // that order too.
        for (int bet = 0; bet < kBetCount; ++bet) {
            if (litButtons(turn)[bet]) words.append(words.empty() ? "" : " ").append(betWord(static_cast<Bet>(bet)));
        }
        EXPECT_EQ(words, expected);
    }
}

TEST(BettingRules, PrintedAmountsNeverWrap) {
    // The bet is a share of the pot after calling, plus the call: (1,000,000 + 200,000) / 2 +
    // 200,000 = 800,000, and with a quarter 300,000 + 200,000 = 500,000. Sums past the largest
    // amount stop there.
    EXPECT_EQ(halfAmount(1'000'000, 200'000), 800'000);
    EXPECT_EQ(quarterAmount(1'000'000, 200'000), 500'000);
    EXPECT_EQ(halfAmount(kMostMoney, kMostMoney), kMostMoney);
}

// Cards above 100 are the second copy of a number, so 4 and 104 make a pair. The pair is an index:
// 0 for the first and second card, 1 for the second and third, 2 for the first and third. In {4,
// 9, 7} the 9 and 7 add up to 16, which counts as 6 and gives index 1.
TEST(HandRules, TheBoardAndTheDefaultPairJudgeAFourNineDifferently) {
    struct Case {
        Hand hand;
        int boardGrade;
        int pair;
    };
    const Case cases[] = {{{4, 9, 7}, 6, 1},     {{4, 9, 106}, 40, 2},  {{4, 9, 104}, 400, 2}, {{2, 3, 103}, 300, 1},
                          {{2, 3, 102}, 200, 2}, {{2, 5, 105}, 500, 1}, {{6, 9, 4}, 40, 2},    {{7, 4, 9}, 6, 2},
                          {{2, 8, 5}, 7, 2},     {{3, 8, 1}, 1200, 0}};
    for (const auto& [hand, boardGrade, pair] : cases) {
        EXPECT_EQ(kBoardGrades[boardRow(hand, true)], boardGrade) << testing::PrintToString(hand);
        EXPECT_EQ(defaultPair(hand), pair) << testing::PrintToString(hand);
    }
    // The same cards give 400 with true, through the two fours; with false the third card is left
    // out and the 4 and 9 remain.
    EXPECT_EQ(kBoardGrades[boardRow({4, 9, 104}, false)], 94);
    // Rows 0 and 1 share a position because the list is already at its upper end there.
    EXPECT_FLOAT_EQ(boardListY(0), -2.8f);
    EXPECT_FLOAT_EQ(boardListY(1), -2.8f);
    EXPECT_FLOAT_EQ(boardListY(32), 6.95f);
}

TEST(HandRules, EachImprovementIsCelebratedOnce) {
    using Made = MadeHands::Celebration;
    MadeHands made;
    // With false the third card does not count yet, so this is a pair of threes although 3 and 8
    // are both present. The 5 then improves nothing and stays silent, while 3 with 8 beats the
    // pair and is celebrated. All three calls need the same object.
    EXPECT_EQ(made.celebrate({3, 103, 8}, false), (Made{Glow::Pair, "/etc/hopengood2"}));
    EXPECT_EQ(made.celebrate({3, 103, 5}, true), Made{});
    EXPECT_EQ(made.celebrate({3, 103, 8}, true), (Made{Glow::BrightPair, "/etc/hopengood1"}));

    const std::pair<Hand, Made> cases[] = {{{4, 9}, {Glow::Normal, "/etc/hopengood3"}},
                                           {{4, 109}, {Glow::Normal, "/etc/hopengood4"}},
                                           {{4, 5}, {Glow::Normal, ""}},
                                           {{4, 7}, {Glow::Normal, ""}},
                                           {{2, 6}, {Glow::None, "/etc/hopenbad"}}};
    // A new MadeHands for each case, or an earlier and better hand would silence the later ones.
    for (const auto& [hand, expected] : cases) EXPECT_EQ(MadeHands().celebrate(hand, false), expected) << hand[1];
}

TEST(VoiceLines, AHandIsAnnouncedAgainstThoseBeforeIt) {
    // Only the last grade's voice is checked; the earlier ones set what it is measured against.
    // Grades do not compare as plain numbers: -10 wins against 1150 but gets no suffix after 1200.
    // The pattern must match the whole name, so "7" also says that a first hand has no suffix.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{7}, "7"},
        {{-10, 1200}, "1200_[12]"},
        {{1000}, "1000_[12]"},
        {{-1, 1000}, "1000_[12]"},
        {{1100, 1000}, "1000_lose"},
        {{700, 300}, "300_lose"},
        {{-1, 500}, "500_lose"},
        {{-1}, "-1"},
        {{700, -1}, "-1_win"},
        {{1150, -1}, "-1_lose"},
        {{1150, -10}, "-10_win"},
        {{1200, -10}, "-10"},
        {{-10, 1100}, "1100_lose"},
    };
    Random random(1);
    for (const auto& [grades, last] : cases) {
        Announcer announcer;
        std::string voice;
        for (const int grade : grades) voice = announcer.announce(grade, grade, random).voice;
        EXPECT_THAT(voice, MatchesRegex(std::string("/jokbo/point") + last));
    }

    Announcer announcer;
    std::vector<Glow> glows;
    // One announcer hears all five. 300 and 1000 get no glow, as 500 and 1100 came before them.
    for (const int grade : {90, 500, 300, 1100, 1000}) glows.push_back(announcer.announce(grade, grade, random).glow);
    EXPECT_THAT(glows, ElementsAre(Glow::None, Glow::Pair, Glow::None, Glow::BrightPair, Glow::None));
}

TEST(VoiceLines, BetsAreLivelyOnlyAfterTheLastCard) {
    Random random(1);
    const auto linesOf = [&](const User& bettor, bool isSecondCard) {
        std::set<std::string> lines;
        // Two hundred draws make it all but certain that each variant turns up, and the set sorts
        // them and drops repeats. The 9 characters cut off are "/betting/".
        for (int i = 0; i < 200; ++i) lines.insert(bettingVoice(bettor, isSecondCard, random).substr(9));
        return lines;
    };
    EXPECT_THAT(linesOf({.asset = 1, .bettingState = kStateHalf}, false), ElementsAre("half1"));
    EXPECT_THAT(linesOf({.asset = 1, .bettingState = kStateHalf}, true), ElementsAre("half1", "half2", "half3"));
    // With nothing left, a half is spoken as an all-in, but a call stays a call.
    EXPECT_THAT(linesOf({.bettingState = kStateHalf}, false), ElementsAre("allin1", "allin2"));
    EXPECT_THAT(linesOf({.bettingState = kStateCall}, false), ElementsAre("call1"));
    // A state with no line of its own falls back on check.
    EXPECT_THAT(linesOf({.bettingState = 77}, true), ElementsAre("check1", "check2"));
}

TEST(VoiceLines, TheResultIsSpokenFromThePlayersSide) {
    constexpr std::int64_t kSeed = 100'000'000;
    struct Case {
        User my;
        int winner;
        SpokenLine expected;
        User other{};
        bool allDie = false;
    };
    // Stakes are counted in seeds, as the size of a win or loss is judged against the seed money:
    // a loss is small up to 9, ordinary from 10 to 50 and big at 51.
    const auto staked = [](std::int64_t seeds) {
        return User{.asset = 1, .isPlaying = true, .bettingMoneyForSound = seeds * kSeed};
    };
    const User folded{.asset = 1, .isPlaying = true, .isDie = true};
    const Case cases[] = {
        {{.ddaengMoney = 5}, 1, {"/etc/ddangmoneylose", 0}},
        {staked(1), 0, {"/etc/ddangmoneywin", 0}, {.ddaengMoney = 5}},
        {{.isPlaying = true}, 1, {"/etc/allinlose2", 0}},
        {folded, 1, {"/betting/dieResultOtherGood", 0}, {.winPoint = 1000}},
        {folded, 1, {"/etc/swin2", 1}, {.winPoint = 1000}, true},
        {staked(9), 1, {"/etc/slose2", 0}},
        {staked(10), 1, {"/etc/lose2", 0}},
        {staked(50), 1, {"/etc/lose2", 0}},
        {staked(51), 1, {"/etc/blose2", 0}},
        {staked(1), 0, {"/etc/dwin", 0}, {}, true},
        {staked(4), 0, {"/etc/swin2", 0}},
        {staked(101), 0, {"/etc/bwin2", 0}},
    };
    // Taken by value, since the loop gives the other player seat 1 and the cases are constant.
    for (Case each : cases) {
        GameRoom room{.seedMoney = kSeed, .totalMoney = 10 * kSeed, .winnerSeat = each.winner, .isAllDie = each.allDie};
        room.users.reset(each.my);
        each.other.seat = 1;
        room.users.add(each.other);
        EXPECT_EQ(resultVoice(room, each.my, 2), each.expected) << each.expected.voice;
    }
}

TEST(ChatPhrases, AreWordedForTheVoice) {
    EXPECT_EQ(chatPhrase(12, "woman3").text, "너무하네요 너무해!");
    EXPECT_EQ(chatPhrase(1, "man2").width, 183);
    // An unknown voice still gets a phrase instead of an empty text.
    EXPECT_EQ(chatPhrase(1, "robot").text, "반갑다!");
}

TEST(SeatRules, SeatsGoClockwiseFromThePlayer) {
    const auto slots = [](int mySeat) {
        std::vector<int> all;
        // The slot is 2 - (seat - mySeat), wrapped to 0 to 4. From seat 3, seat 0 gives 5 and so
        // slot 0, and the player's own seat always gives 2.
        for (int seat = 0; seat < kSeatCount; ++seat) all.push_back(returnPlayer(seat, mySeat));
        return all;
    };
    EXPECT_THAT(slots(0), ElementsAre(2, 1, 0, 4, 3));
    EXPECT_THAT(slots(3), ElementsAre(0, 4, 3, 2, 1));

    Seats seats;
    for (const int seat : {0, 1, 3, 4}) seats.add({.seat = seat, .isPlaying = true, .isDie = seat == 4});
    // Begins at the given seat and wraps round, passing over seat 4, which has folded, and seat 2,
    // which is empty.
    EXPECT_THAT(seatsInHand(seats, 3), ElementsAre(3, 0, 1));

    // One win in three games is cut down to 33. No games give 0 without dividing by zero, and the
    // two largest counts must not overflow when added.
    EXPECT_EQ(winRate(1, 2), 33);
    EXPECT_EQ(winRate(0, 0), 0);
    EXPECT_EQ(winRate(INT_MAX, INT_MAX), 50);
}

TEST(SeatRules, APlayerWhoCannotPlayOnLeaves) {
    GameRoom room{.seedMoney = 100};
    // More than five seeds are needed to stay: with a seed of 100, 501 is enough and 500 is not.
    EXPECT_FALSE(mustLeave(room, {.asset = 501}, false));
    EXPECT_TRUE(mustLeave(room, {.asset = 500}, false));
    EXPECT_TRUE(mustLeave(room, {.asset = 501}, true));
    EXPECT_TRUE(mustLeave(room, {.asset = 501, .forceOut = true}, false));

    // The room is changed step by step from here, so each check rests on the lines above it. With
    // star chips, more than one seed is enough, and the last argument no longer sends the player
    // away.
    room.isStarChipGame = true;
    EXPECT_FALSE(mustLeave(room, {.asset = 101}, true));
    room.isPlaying = true;
    EXPECT_TRUE(mustLeave(room, {.asset = 100, .isPlaying = true}, false)) << "in a hand after a decided one";
    EXPECT_FALSE(mustLeave(room, {.isPlaying = true, .isAllin = true}, false)) << "with a pot to play for";

    room.winnerSeat = kNoSeat;
    EXPECT_FALSE(mustLeave(room, {.isPlaying = true}, false)) << "all-in, with a re-game to come";
    EXPECT_TRUE(mustLeave(room, {.isPlaying = true, .isDie = true}, false));
}

TEST(SeatRules, ChangingTablesNeedsTheChannelsMoney) {
    User my;
    // Limits are indexed from 0, so entry 2 is channel 3. Both of its ends are inclusive:
    // 50,000,000 and 80,000,000 are still allowed. No maximum is set here for channels 1 and 5,
    // and channel 1 then accepts any sum.
    my.channelLimits[2].maximum = 80'000'000;
    const auto refusal = [&](int channel, std::int64_t money) {
        my.asset = money;
        return std::string(roomChangeRefusal(channel, my));
    };
    EXPECT_THAT(refusal(3, 49'999'999), testing::HasSubstr("부족"));
    EXPECT_EQ(refusal(3, 50'000'000), "");
    EXPECT_THAT(refusal(3, 80'000'001), testing::HasSubstr("초과"));
    EXPECT_THAT(refusal(5, 4'999'999'999), testing::HasSubstr("부족"));
    EXPECT_EQ(refusal(5, 5'000'000'000), "");
    EXPECT_EQ(refusal(1, kMostMoney), "");
}

}  // namespace
}  // namespace darov::table
