/*
 * Checks the mailbox from the list of mails to the money in the header, including the scratch card
 * that a lottery mail opens. The fixture gives the player round sums and an empty mailbox, so that
 * a test can post its own mails before entering and compare the wallet texts exactly. Mails can be
 * taken singly, all at once or, for lottery tickets, by scratching. The last part of the file
 * tests the rules of the scratch card without a game.
 */
#include "core/replies/parse_code.h"
#include "core/state/user.h"
#include "lobby/mailbox/scratch_rules.h"
#include "platform/audio/audio.h"
#include "platform/scene/input.h"
#include "platform/scene/particles.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace darov {
namespace {

using standin::Reward;
using testing::ElementsAre;

class MailboxTest : public GameTest {
protected:
    // Must run before the lobby is entered, since the login carries these sums to the client. The
    // 5,000,000 shows in the header as 500만.
    MailboxTest() {
        standin::Account& player = account();
        player.money = 5'000'000;
        player.diamonds = 1'000;
        player.starChips = 10;
        player.mailbox.clear();
    }

    void post(Reward reward, std::int64_t count, int daysLeft = 7) {
        // The namespace is needed: the member of the same name hides the free function.
        standin::post(account(), reward, count, "선물");
        // Relies on the new mail being the last in the box. With 0 days left, today is its last
        // day.
        account().mailbox.back().lastDay = account().day + daysLeft;
    }

    void tapAndSettle(std::string_view name) {
        drive().tap(name);
        drive().wait(0.4);
    }

    void openMailbox() {
        enterLobby();
        tapAndSettle("ClickMessage");
    }

    void back() {
        drive().back();
        drive().wait(0.4);
    }

    std::vector<std::string> textsWith(std::string_view part) {
        std::vector<std::string> texts;
        // Keeps the order of the visible nodes, so the tests can compare the order of the mails as
        // well as their texts.
        for (const SeenNode& seen : drive().visibleNodes()) {
            if (seen.text.find(part) != seen.text.npos) texts.push_back(seen.text);
        }
        return texts;
    }

    // The coin's parent is the slider itself; if it were not, the cast to a reference would throw
    // and fail the test.
    Slider& slider() { return dynamic_cast<Slider&>(*drive().find("LottoThumb").node->parent()); }

    /// Takes the coin to a value of its slider and lets it go.
    void dragCoin(float value) {
        const Vec2 coin = drive().find("LottoThumb").rect.centre();
        const Rect foil = drive().find("cover_0").rect;
        // A value is a share of the foil's width, so 0.51 is the point just past its middle. The
        // height stays that of the coin.
        drive().drag(coin, {foil.at({value, 0}).x, coin.y}, 0.3);
    }

    int coversLeft() {
        return static_cast<int>(std::ranges::count(drive().visibleNodes(), "lotto_foil", &SeenNode::sprite));
    }

    int effectsPlaying() {
        // Looks the effects up on the stage by name and counts those that run, because the number
        // depends on the prize.
        return static_cast<int>(std::ranges::count_if(
            std::array{"Lotto_End_CircleEffect", "Lotto_BackStarEffect", "Lotto_FrontStarEffect"},
            [](const char* name) { return dynamic_cast<Particles&>(*host().stage()->find(name)).playing(); }));
    }
};

TEST_F(MailboxTest, MailsAreTakenOneByOneUntilItClosesItself) {
    // The mail with fewer days left comes first, so the money, posted second, is row 0 and the
    // diamonds are row 1.
    post(Reward::Diamonds, 1'500, 3);
    post(Reward::Money, 12'340'000, 0);
    const std::int64_t moneyMail = account().lastMailIndex;
    openMailbox();
    EXPECT_TRUE(drive().isVisible("mailboxNew"));
    EXPECT_THAT(textsWith("선물"), ElementsAre("선물 (금)", "선물 (다이아)"));
    EXPECT_THAT(textsWith("남은 기간"), ElementsAre("남은 기간 : 오늘까지", "남은 기간 : 3일"));

    tapAndSettle("1");
    EXPECT_EQ(textOf("message_one_label"), "1500개");
    EXPECT_EQ(drive().find("message_one_sprite").sprite, "icon_dia_big");
    // Leaving the question takes nothing: no request may have gone out.
    back();
    EXPECT_EQ(server().countOf(7020), 0);

    EXPECT_TRUE(drive().isVisible("lock_2"));
    tapAndSettle("0");
    EXPECT_EQ(textOf("message_one_label"), "1234만");
    tapAndSettle("SendGetItemJustOne");
    // The request names the mail by its index in the account, not by its row.
    EXPECT_EQ(untilRequest(7020).number("i"), moneyMail);
    EXPECT_EQ(textOf("walletGold"), "1734만");
    // 5,000,000 + 12,340,000 = 17,340,000, which is enough for channel 2, so taking the mail also
    // has to refresh the locks.
    EXPECT_FALSE(drive().isVisible("lock_2"));
    EXPECT_EQ(textOf("Message_Count_Label"), "1");

    // The diamonds have moved up into the row that the money left.
    tapAndSettle("0");
    tapAndSettle("SendGetItemJustOne");
    EXPECT_EQ(textOf("walletCash"), "2,500개");
    // With the last mail gone the mailbox closes without a touch, and the mark of new mail goes
    // out.
    EXPECT_FALSE(drive().isVisible("MessagePopUp"));
    EXPECT_FALSE(drive().isVisible("mailboxNew"));

    // An empty mailbox can still be opened; it says so instead of closing at once.
    tapAndSettle("ClickMessage");
    EXPECT_TRUE(drive().showsText("받을 보상이 없습니다."));
    EXPECT_EQ(textOf("Message_Count_Label"), "0");
    back();
    EXPECT_FALSE(drive().isVisible("MessagePopUp"));
}

TEST_F(MailboxTest, TakingAllLeavesTheLotteryTickets) {
    post(Reward::Lottery, 1'000'000, 0);
    for (const Reward reward : {Reward::DiamondCardBack, Reward::RouletteTickets, Reward::StarChips, Reward::Diamonds})
        post(reward, 2);
    // Eight mails of one kind are added up into a single line of the result: 8 x 10,000 is 8만.
    for (int mail = 0; mail < 8; ++mail) post(Reward::Money, 10'000);
    openMailbox();
    drive().drag({640, 500}, {640, 150}, 0.2);
    tapAndSettle("RequestGetMessage_All");
    // Backing out of the question must leave all the mails untaken.
    back();
    EXPECT_EQ(server().countOf(7030), 0);

    tapAndSettle("RequestGetMessage_All");
    tapAndSettle("OkayMessageAllGetTwoButtonPopUp");
    EXPECT_THAT(textsWith(" 획득"),
                ElementsAre("8만 획득", "2개 획득", "2개 획득", "룰렛 무료이용권 2개 획득", "다이아몬드 화투패 획득"));
    EXPECT_EQ(textOf("walletGold"), "508만");
    EXPECT_EQ(textOf("walletStarChip"), "12개");

    back();
    // A ticket has to be scratched, so it stays behind, and because of it the mailbox stays open
    // and marked.
    EXPECT_THAT(textsWith("선물"), ElementsAre("선물 (자르벡 복권)"));
    EXPECT_TRUE(drive().isVisible("mailboxNew"));
    tapAndSettle("RequestGetMessage_All");
    // With nothing but tickets left there is nothing to take at once, and the question does not
    // appear.
    EXPECT_FALSE(drive().isVisible("OkayMessageAllGetTwoButtonPopUp"));
}

TEST_F(MailboxTest, TheResultOfTakingEverythingClosesItToo) {
    post(Reward::StarChips, 5);
    openMailbox();
    tapAndSettle("RequestGetMessage_All");
    tapAndSettle("OkayMessageAllGetTwoButtonPopUp");
    tapAndSettle("closeMessageGet_All_PopUp");
    EXPECT_FALSE(drive().isVisible("mailboxNew"));
    // Reaches its button only if neither the result nor the mailbox still covers the lobby.
    drive().tap("GoFriendScene");
    untilScene(SceneId::Friends);
}

TEST_F(MailboxTest, DiamondsBeyondTheirWireRangeStopAtItsTop) {
    // Diamonds travel as a signed 32-bit number, so a larger sum has to stop here and not wrap
    // round to a negative one.
    constexpr std::int64_t kMostDiamonds = std::numeric_limits<std::int32_t>::max();
    account().diamonds = kMostDiamonds - 10;
    // Too large for 32 bits by itself, so the reward must be held to the range as well as the sum.
    post(Reward::Diamonds, 1'000'000'000'000);
    post(Reward::StarChips, 5);
    openMailbox();
    tapAndSettle("RequestGetMessage_All");
    tapAndSettle("OkayMessageAllGetTwoButtonPopUp");
    EXPECT_EQ(account().diamonds, kMostDiamonds);
    EXPECT_EQ(textOf("walletCash"), "2,147,483,647개");
    // The star chips behind the oversized mail still arrive: 10 + 5.
    EXPECT_EQ(textOf("walletStarChip"), "15개");
}

TEST_F(MailboxTest, APlayerWithNothingElseLeftIsLedToIt) {
    standin::Account& player = account();
    // With no money, vault, recharges, star chips or diamonds, the waiting mail is all that the
    // lobby can offer.
    player.money = player.diamonds = player.starChips = player.vault = player.recharges = 0;
    post(Reward::Money, 10'000);
    enterLobby();
    drive().untilText("수신함으로 이동하시겠습니까?", 1);
    drive().tap("OkayTwoButtonPopUp");
    drive().untilText("선물 (금)", 1.5);
}

TEST_F(MailboxTest, AMailOfAnUnknownKindShowsNothingOfTheOneBefore) {
    // Its last day is today, which puts it in row 0, so it is opened before the unknown one.
    post(Reward::Money, 10'000, 0);
    post(static_cast<Reward>(99), 5);
    openMailbox();
    tapAndSettle("0");
    back();
    tapAndSettle("1");
    EXPECT_EQ(drive().find("message_one_sprite").sprite, "icon_gift");
    // The first mail's label read exactly 1만. Longer texts that merely contain it are let through.
    EXPECT_THAT(textsWith("1만"), testing::Not(testing::Contains("1만")));
}

TEST_F(MailboxTest, ItsTitleLeavesTheWalletInSightAndItsListShowsWholeMails) {
    // Long amounts, and more mails than the list has room for.
    for (int mail = 0; mail < 6; ++mail) post(Reward::Money, 9'999'999'999'999);
    openMailbox();
    const std::vector<SeenNode> seen = drive().visibleNodes();
    const Rect plate = std::ranges::find(seen, "panel_title", &SeenNode::sprite)->rect;
    for (const char* wallet : {"TouchGold", "TouchCash", "TouchStarChip", "TouchBalance"}) {
        EXPECT_TRUE(plate.intersection(drive().find(wallet).rect).empty()) << wallet;
    }
    std::vector<float> rows;
    for (const SeenNode& row : seen) {
        if (row.sprite == "panel_paper_row") rows.push_back(row.rect.size().y);
    }
    // Four of the six are in view. This has to stop the test on a mismatch, since the loop below
    // reads the first row.
    ASSERT_EQ(rows.size(), 4u);
    // A row cut off by the edge of the list would be lower than the others.
    for (const float height : rows) EXPECT_NEAR(height, rows.front(), 0.5f);
}

TEST_F(MailboxTest, TheScratchCardsButtonsStandClearOfTheCardsFrameAndTheMailboxs) {
    post(Reward::Lottery, 500'000);
    post(Reward::Money, 500'000);
    openMailbox();
    // Makes sure that the button is there at first; its absence further down would otherwise prove
    // nothing.
    ASSERT_TRUE(drive().isVisible("closeMessage"));
    tapAndSettle("0");
    const std::vector<SeenNode> seen = drive().visibleNodes();
    const Rect card = std::ranges::find(seen, "lotto_card", &SeenNode::sprite)->rect;
    const Rect scratchAll = drive().find("MoveThumb").rect;
    EXPECT_TRUE(card.intersection(scratchAll).empty()) << "the button lies across the card's frame";
    for (const SeenNode& one : seen) {
        const bool control = dynamic_cast<const Button*>(one.node.get()) != nullptr;
        // Looks at the buttons and texts that belong to the mailbox and still show behind the
        // card.
        if (one.node->isWithin(*drive().find("MessagePopUp").node) && (control || !one.text.empty()))
            EXPECT_TRUE(one.rect.intersection(scratchAll).empty()) << one.text << one.node->action;
    }
    EXPECT_FALSE(drive().isVisible("closeMessage")) << "the mailbox's close button would seem the card's";
    // All the way to the end, because a prize of six digits does not finish by itself.
    dragCoin(0);
    drive().until([&] { return drive().canTap("CloseLottoPanel"); }, "the reveal");
    tapAndSettle("CloseLottoPanel");
    EXPECT_TRUE(drive().isVisible("closeMessage"));
}

TEST_F(MailboxTest, AScratchedCardKeepsItsPrizeSecretUntilTheEnd) {
    post(Reward::Lottery, 4'990'000, 0);
    post(Reward::Lottery, 500'000);
    openMailbox();
    tapAndSettle("0");
    // The prize is already paid, 5,000,000 + 4,990,000, while the header below must go on showing
    // the old 500만 until the reveal.
    EXPECT_EQ(User::Instance().asset, 9'990'000);
    EXPECT_EQ(coversLeft(), 15);

    dragCoin(0.51f);
    // The coin does not go back: this drag towards 0.9 leaves the slider at 0.51.
    dragCoin(0.9f);
    EXPECT_NEAR(slider().value(), 0.51f, 0.001f);
    // Fits the share left of the 15, rounded up: 0.51 x 15 = 7.65 gives 8, and 0.23 x 15 = 3.45
    // gives 4.
    EXPECT_EQ(coversLeft(), 8);
    dragCoin(0.23f);
    // The back key must not close a card that is half scratched, nor give its prize away.
    back();
    EXPECT_EQ(coversLeft(), 4);
    EXPECT_EQ(textOf("walletGold"), "500만");
    EXPECT_FALSE(drive().isVisible("CloseLottoPanel"));

    // Far enough for a prize of seven digits to finish by itself; the covers that were left go
    // without another touch.
    dragCoin(0.2f);
    drive().wait(0.3);
    EXPECT_EQ(coversLeft(), 0);
    EXPECT_EQ(effectsPlaying(), 1);
    EXPECT_EQ(textOf("LottoAssetLabel"), "4,990,000");
    EXPECT_EQ(textOf("walletGold"), "999만");
    tapAndSettle("CloseLottoPanel");

    // The last mail: the mailbox closes under the card, which starts afresh and is revealed only once.
    tapAndSettle("0");
    back();
    EXPECT_EQ(coversLeft(), 15);
    EXPECT_FALSE(drive().isVisible("MessagePopUp"));
    EXPECT_FALSE(drive().isVisible("ExitGame"));
    Input& input = host().input();
    input.press(slider().knob()->toScreen().origin);
    // One touch reaches the end, turns back and reaches it again, which could reveal the card
    // twice.
    for (const float x : {-400.f, 0.f, -400.f}) input.move({x, 0});
    input.release({0, 0});
    drive().wait(0.2);
    // The number does not simply grow with the prize: 500,000 plays three effects where 4,990,000
    // played one.
    EXPECT_EQ(effectsPlaying(), 3);
    // One sound for each of the two cards, so the second pass over the end played none.
    EXPECT_EQ(std::ranges::count(host().audio().history(), "LottoResultSoundClip"), 2);
    tapAndSettle("CloseLottoPanel");
    drive().tap("GoFriendScene");
    untilScene(SceneId::Friends);
}

TEST_F(MailboxTest, APrizeThatIsPaidAfterTheRevealStillReachesTheHeader) {
    post(Reward::Lottery, 1'000'000);
    openMailbox();
    ParseCode::Instance().isGameRoomMaking = true;  // holds the replies back
    tapAndSettle("0");
    // Scratches the whole card without a drag.
    drive().tap("MoveThumb");
    drive().until([&] { return drive().canTap("CloseLottoPanel"); });
    // The card is open but the payment is still held back, so the header cannot know the new sum
    // yet.
    EXPECT_EQ(textOf("walletGold"), "500만");

    // Lets the waiting reply through; the header has to follow although the reveal is over.
    ParseCode::Instance().isGameRoomMaking = false;
    drive().wait(0.3);
    EXPECT_EQ(textOf("walletGold"), "600만");
}

TEST(ScratchRules, GoByThePrizesDigits) {
    struct Case {
        std::int64_t prize;
        int effects;
        // A slider value at which the card finishes by itself; at the next field's value it does
        // not. The two lie close together to pin the limit, except for 5,000,000, where the second
        // is 0, the very end.
        float finishes;
        float stays;
    };
    for (const Case& card : {Case{4'999'999, 1, 0.21f, 0.22f},
                             {5'000'000, 2, 0.21f, 0},
                             {10'000'000, 3, 0.15f, 0.16f},
                             {999'999'999, 3, 0.09f, 0.1f},
                             {1'000'000'000, 3, 0.07f, 0.072f}}) {
        SCOPED_TRACE(card.prize);
        EXPECT_EQ(revealEffectCount(card.prize), card.effects);
        EXPECT_TRUE(finishesByItself(card.prize, card.finishes));
        EXPECT_FALSE(finishesByItself(card.prize, card.stays));
    }
    // Six digits and eleven lie outside the rule: even a thousandth before the end the card waits
    // for the player.
    EXPECT_FALSE(finishesByItself(999'999, 0.001f));
    EXPECT_FALSE(finishesByItself(10'000'000'000, 0.001f));
}

}  // namespace
}  // namespace darov
