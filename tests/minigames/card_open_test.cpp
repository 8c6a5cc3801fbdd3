#include <set>

#include <fmt/core.h>

#include "core/state/money.h"
#include "core/state/user.h"
#include "minigames/card_open/rewards.h"
#include "minigames/scripted_scene_test.h"
#include "table/rules/jokbo_grade.h"

namespace darov {
namespace {

TEST(CardOpenRewards, EachHandHasItsRowWindowAndTitle) {
    using enum cardopen::Outcome;
    // Adding 100 gives the other card of the same number, so 1 with 101 is the pair 1땡 and 104
    // with 9 is still 구사. Row 0 is the best hand and row 7 the re-game.
    const struct {
        int first, second;
        std::size_t row;
        cardopen::Outcome outcome;
        std::string title;
    } hands[] = {
        {8, 3, 0, Bright38, "38광땡"}, {1, 3, 1, BigWin, "광땡"},      {1, 8, 1, BigWin, "광땡"},
        {10, 110, 2, BigWin, "장땡"},  {1, 101, 3, BigWin, "1땡"},     {1, 2, 4, BigWin, "알리"},
        {4, 6, 4, BigWin, "세륙"},     {2, 7, 5, NormalWin, "갑오"},   {2, 3, 6, NormalWin, "5끗"},
        {2, 8, 6, NormalWin, "망통"},  {3, 7, 6, NormalWin, "땡잡이"}, {4, 7, 6, NormalWin, "암행어사"},
        {4, 9, 7, Again, "구사"},      {104, 9, 7, Again, "구사"},
    };
    for (const auto& hand : hands) {
        SCOPED_TRACE(hand.title);
        const int grade = JokboGrade::getJokboGrade(hand.first, hand.second);
        EXPECT_EQ(cardopen::rewardRow(grade), hand.row);
        EXPECT_EQ(cardopen::outcomeOf(grade), hand.outcome);
        EXPECT_EQ(cardopen::handTitle(hand.first, hand.second), hand.title);
    }
}

TEST(CardOpenRewards, DoublingNeverWraps) {
    // Ten doublings multiply by 1024, giving 10,240,000,000, which no longer fits in 32 bits.
    // Larger results stop at kMostMoney, and a negative count leaves the amount as it is.
    EXPECT_EQ(cardopen::doubled(10'000'000, 10), 10'240'000'000);
    EXPECT_EQ(cardopen::doubled(2, std::numeric_limits<int>::max()), kMostMoney);
    EXPECT_EQ(cardopen::doubled(500, -3), 500);
}

class CardOpenTest : public ScriptedSceneTest {
protected:
    void untilDealt() {
        drive().until([&] { return drive().isVisible("Select_Touch_Label"); }, "the deal");
        drive().wait(0.2);
    }

    // Does not press the start button, so it also serves the re-games, which deal by themselves.
    void pickTwo() {
        untilDealt();
        drive().tap("Card2_Back");
        drive().tap("Card7_Back");
        drive().until([&] { return drive().isVisible("resultTitle"); }, "the result");
    }

    void untilIdle() {
        drive().until([&] { return drive().canTap("TouchStartBtn"); }, "the start button");
    }

    std::string front(int card) { return drive().find(fmt::format("Card{}_Front", card)).sprite; }

    ScriptedPeer& openScripted() {
        ScriptedPeer& peer = open(SceneId::CardOpen);
        // Set after the scene opens, and well above the 30 chips a round costs, so the refusals in
        // these tests come from the scripted replies.
        User::Instance().coin = 100;
        return peer;
    }
};

TEST_F(CardOpenTest, ThePickedCardsShowTheServersPairAndTheRestAreDecoys) {
    account().starChips = 30;
    enter(SceneId::CardOpen);
    server().luck().openedCards = {8, 3};
    drive().tap("TouchStartBtn");
    drive().wait(0.1);
    // This tap and the back key arrive before the deal is finished, and neither may have an
    // effect.
    drive().tap("Card1_Back");
    drive().back();
    untilDealt();
    EXPECT_FALSE(drive().isVisible("Card1_Front")) << "a card was picked before the deal";
    EXPECT_EQ(textOf("starChips"), "0개");

    const Vec2 sixth = drive().find("Card6_Back").rect.centre();
    // Two touches on the same spot must count as one pick, or the second would complete the pair
    // and send 210. Tapping by position keeps the second touch on the card whatever its back is
    // doing by then.
    drive().tapAt(sixth);
    drive().tapAt(sixth);
    drive().wait(0.6);
    EXPECT_EQ(server().countOf(210), 0);
    drive().tap("Card1_Back");
    // A third card after the pair is complete must be ignored, which the single 210 request below
    // confirms.
    drive().tap("Card2_Back");
    drive().untilText("1000만금 당첨!");

    // The server's pair follows the order of picking, not the place on the table: card 6 was
    // picked first and shows the 8, card 1 second and shows the 3.
    EXPECT_EQ(front(6), "card_8");
    EXPECT_EQ(front(1), "card_3");
    std::set<std::string> faces;
    for (int card = 1; card <= 8; ++card) faces.insert(front(card));
    // Eight different faces mean that no decoy repeats a card of the pair or another decoy.
    EXPECT_EQ(faces.size(), 8u);
    EXPECT_EQ(textOf("resultTitle"), "38광땡");
    EXPECT_TRUE(drive().isVisible("RewardLight0"));
    EXPECT_TRUE(heard("cardopen_good_card") && heard("cardopen_result_high"));
    EXPECT_EQ(server().countOf(210), 1);

    untilIdle();
    EXPECT_FALSE(drive().isVisible("Card6_Front") || drive().isVisible("resultTitle"));
    drive().back();
    untilScene(SceneId::MiniGameHub);
}

TEST_F(CardOpenTest, FourNineReplaysForFreeAndDoublesEachTime) {
    account().starChips = 30;
    enter(SceneId::CardOpen);
    server().luck().openedCards = {4, 9};
    drive().tap("TouchStartBtn");
    pickTwo();
    EXPECT_EQ(textOf("resultReward"), "2배찬스");
    drive().back();

    server().luck().openedCards = {104, 109};
    pickTwo();
    EXPECT_EQ(textOf("resultReward"), "4배찬스");
    // The table shows the round in play, 1000만 doubled once, while the title above already
    // announces the factor of the next round.
    EXPECT_EQ(textOf("RewardAsset0"), "2000만");

    server().luck().openedCards = {2, 3};
    pickTwo();
    EXPECT_EQ(textOf("resultTitle"), "5끗");
    EXPECT_EQ(textOf("resultReward"), "200만금 당첨!");
    // Two re-games double 50만 twice, which gives 200만. Once the round is over the table returns to
    // 50만.
    EXPECT_EQ(textOf("RewardAsset6"), "200만");

    untilIdle();
    EXPECT_EQ(textOf("RewardAsset6"), "50만");
    // One start tap led to three rounds, and the account held chips for just one of them, so the
    // re-games cost nothing.
    EXPECT_EQ(server().countOf(200), 3);
}

TEST_F(CardOpenTest, TooFewChipsSendNothingAndTheCounterLeadsToTheShop) {
    // One chip below the price of 30.
    account().starChips = 29;
    enter(SceneId::CardOpen);
    drive().tap("TouchStartBtn");
    drive().wait(0.3);
    EXPECT_EQ(textOf("message"), "스타칩이 부족합니다.");
    EXPECT_EQ(server().countOf(200), 0);
    drive().back();
    drive().wait(0.3);
    drive().tap("TouchStarChip");
    untilScene(SceneId::Shop);
}

TEST_F(CardOpenTest, AQuickRefusalOrAnUnknownCardGivesTheStartButtonBack) {
    ScriptedPeer& peer = openScripted();
    // The first two replies refuse the round. The third accepts it with a card 11 that the game
    // does not know, yet its coin value must still reach the chip counter, as checked after the
    // loop.
    for (const char* reply : {R"({"code":202})", R"({"code":203})",
                              R"({"code":201,"card_1":11,"card_2":1,"recount":0,"reward_asset":5,"coin":70})"}) {
        peer.clear();
        peer.answer(200, reply);
        drive().tap("TouchStartBtn");
        drive().wait(0.5);
        EXPECT_EQ(peer.requests(200).size(), 1u);
        ASSERT_TRUE(drive().canTap("TouchStartBtn")) << reply;
    }
    EXPECT_EQ(textOf("starChips"), "70개");
}

TEST_F(CardOpenTest, ARefusedReGameEndsTheDoubling) {
    ScriptedPeer& peer = openScripted();
    peer.answer(200, R"({"code":201,"card_1":4,"card_2":9,"recount":2,"reward_asset":0,"coin":70})");
    peer.answer(210, R"({"code":212})");
    drive().tap("TouchStartBtn");
    pickTwo();
    // A recount of 2 doubles 1000만 twice.
    EXPECT_EQ(textOf("RewardAsset0"), "4000만");

    // Scripted after the first round was accepted, so the refusal meets the automatic second
    // request 200.
    peer.answer(200, R"({"code":202})");
    untilIdle();
    EXPECT_EQ(textOf("RewardAsset0"), "1000만");
    drive().tap("ClickBack");
    untilScene(SceneId::MiniGameHub);
}

TEST_F(CardOpenTest, OnlyTheAnswerToTheSecondPickGivesTouchBack) {
    ScriptedPeer& peer = openScripted();
    peer.answer(200, R"({"code":201,"card_1":2,"card_2":3,"recount":0,"reward_asset":1,"coin":70})");
    // Unanswered, or announcing a re-game for a hand that is none.
    for (const char* answer : {"", R"({"code":212})"}) {
        SCOPED_TRACE(answer);
        peer.answer(210, answer);
        drive().tap("TouchStartBtn");
        pickTwo();
        untilIdle();
        drive().wait(1.1);
        drive().tap("TouchStartBtn");
        drive().back();
        drive().tap("TouchStarChip");
        drive().wait(0.5);
        EXPECT_EQ(peer.requests(200).size(), 1u);
        EXPECT_TRUE(drive().canTap("TouchStartBtn")) << "it left";

        peer.reply(R"({"code":211})");
        drive().wait(0.1);
        // Clears the recorded requests but not the scripted answers: the reply to 200 set before
        // the loop serves both passes.
        peer.clear();
    }
    // Between rounds nothing would give it back again.
    peer.reply(R"({"code":212})");
    drive().wait(0.1);
    drive().back();
    untilScene(SceneId::MiniGameHub);
}

TEST_F(CardOpenTest, ARoundThatComesOutOfTurnReplacesTheOneInPlay) {
    ScriptedPeer& peer = openScripted();
    peer.answer(200, R"({"code":201,"card_1":3,"card_2":8,"recount":0,"reward_asset":1,"coin":70})");
    drive().tap("TouchStartBtn");
    untilDealt();
    drive().tap("Card2_Back");
    // Arrives with one card already picked. That pick must be dropped with its round, so pickTwo
    // can choose card 2 again and see it show the new first card.
    peer.reply(R"({"code":201,"card_1":2,"card_2":7,"recount":0,"reward_asset":12345678,"coin":40})");
    drive().wait(0.5);
    pickTwo();
    EXPECT_EQ(front(2), "card_2");
    // The amount is split at 10,000: 12,345,678 reads as 1234만 and 5678.
    EXPECT_EQ(textOf("resultReward"), "1234만 5678금 당첨!");
}

}  // namespace
}  // namespace darov
