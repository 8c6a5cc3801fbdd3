/*
 * Checks who may enter which channel and what the lobby says and does when someone may not. The
 * rule itself is tested on a bare User, the rest by tapping channels in a running lobby. The
 * server's account and the client's User are set apart on purpose: a change to the account after
 * entering makes the server refuse what the client still allows, while a change to User steers the
 * client's own checks.
 */
#include <fmt/core.h>

#include "core/replies/parse_code.h"
#include "core/screens/notice_screen.h"
#include "lobby/channel_rules.h"
#include "lobby/lobby_fixture.h"

namespace darov {
namespace {

class Channels : public LobbyFixture {
protected:
    // Lists the channels whose lock shows, in rising order, such as "345".
    std::string locked() {
        std::string digits;
        for (int channel = 1; channel <= kChannelCount; ++channel)
            if (visible(fmt::format("lock_{}", channel))) digits += std::to_string(channel);
        return digits;
    }
};

TEST(ChannelRules, BothEndsOfTheRangeAdmitAndStarChipsOpenTheUserRooms) {
    using enum Admission;
    struct Case {
        int channel;
        std::int64_t money;
        std::int64_t starChips;
        Admission expected;
    };
    User user;
    // Each pair is the least and the most money, both admitted; a most of 0 means no upper limit,
    // so channel 2 takes even INT64_MAX. Channel 6 goes by star chips instead: 0 money is under
    // its 10, yet 0 star chips open it.
    user.channelLimits = {{{10, 20}, {10, 0}, {}, {}, {10, 20}, {10, 0}}};
    for (const Case& c : {Case{1, 9, 0, TooPoor},
                          {1, 10, 0, Open},
                          {1, 20, 0, Open},
                          {1, 21, 0, TooRich},
                          {2, INT64_MAX, 0, Open},
                          {5, 21, 0, TooRich},
                          {6, 0, 0, Open},
                          {6, 0, -1, TooPoor}}) {
        user.asset = c.money;
        user.coin = c.starChips;
        EXPECT_EQ(admission(user, c.channel), c.expected) << c.channel << " with " << c.money;
    }
}

TEST_F(Channels, TheChosenGameIsPolledRememberedAndJoinedOnce) {
    enterLobby();
    EXPECT_EQ(untilRequest(2010).text("game"), "twoCard");
    EXPECT_THAT(textOf("count_5"), testing::MatchesRegex("6[0-9]명"));
    EXPECT_EQ(locked(), "345");

    tap("Select_3_Card");
    EXPECT_EQ(untilRequest(2010).text("game"), "threeCard");
    // Choosing the game already chosen sends nothing of its own; the third request comes with the
    // poll, about ten seconds after the second.
    tap("Select_3_Card");
    drive().wait(9.5);
    EXPECT_EQ(server().countOf(2010), 2);
    drive().wait(0.5);
    EXPECT_EQ(server().countOf(2010), 3);

    revisit();
    // The two taps follow with no wait between them, so the second falls while the first is still
    // joining and must be ignored.
    drive().tap("channel_2");
    drive().tap("channel_1");
    untilScene(SceneId::Table);
    EXPECT_EQ(server().countOf(3010), 1);
    EXPECT_EQ(server().lastRequest(3010)->text("channel"), "threeCard_2");
}

TEST_F(Channels, ATapBeforeTheLobbyExtrasArriveIsNotRefused) {
    enterLobby();
    loadScene(SceneId::Lobby);
    // A single frame, where revisit would wait a second, so that the tap comes before the extras.
    drive().frame();
    drive().tap("channel_6");
    untilScene(SceneId::RoomList);
    EXPECT_EQ(Darov::Instance().currentChannelName, "twoCard_6");
}

TEST_F(Channels, TheWrongMoneyIsExplainedAndLeadsToTheShop) {
    // One above what channel 1 admits, and too little for channels 4 and 5.
    account().money = 100'000'001;
    enterLobby();
    EXPECT_EQ(locked(), "145");
    tap("channel_1");
    EXPECT_EQ(textOf("message"), "보유 금액이 1억 이하이어야 \n입장 가능한 채널입니다.");
    back();
    tap("channel_5");
    EXPECT_EQ(textOf("message"), "보유 금액이 50억 이상이어야 \n입장 가능한 채널입니다.");
    back();

    // At 20 diamonds the player is still sent to buy diamonds; from 21 the item tab opens.
    for (const auto& [diamonds, tab] : {std::pair{20, kShopDiamondTab}, {21, kShopItemTab}}) {
        User::Instance().cash = diamonds;
        tap("channel_4");
        EXPECT_EQ(shopTabAfter("goShopToMoney"), tab);
        revisit();
    }
    EXPECT_EQ(server().countOf(3010), 0);
}

TEST_F(Channels, ARefusalGivesTheTouchBack) {
    enterLobby();
    // Changed on the server after the lobby has loaded, so the client lets the tap through and the
    // refusal comes as a reply.
    account().money = 0;
    drive().tap("channel_2");
    drive().wait(1);
    account().lossBlockEnd = now().plusSeconds(600);
    // Reaches the server only if the first refusal has released the touch.
    drive().tap("channel_1");
    drive().untilText("설정하신 일일 한도 금액을 초과하여");
    EXPECT_TRUE(shows("남은 시간 : 00시간 "));
    drive().wait(0.3);
    back();
    tap("GoFriendScene");
    EXPECT_EQ(activeScene(), SceneId::Friends);
}

TEST_F(Channels, ABlockGreetsOnceADayAndLiftsWhenItsCountdownEnds) {
    account();
    // Long enough for the greeting, the revisit and the tap below, and short enough to watch it
    // run out.
    account().blockEnd = now().plusSeconds(8);
    enterLobby();
    EXPECT_TRUE(shows("24시간 동안"));
    back();
    revisit();
    EXPECT_FALSE(shows("입장제한"));
    EXPECT_EQ(locked(), "123456");

    tap("channel_6");
    drive().untilText("남은 시간 : 00시간 00분 01초");
    // The panel closes without a touch, and the locks return to those that money alone sets.
    drive().wait(1.5);
    EXPECT_FALSE(shows("입장제한"));
    EXPECT_EQ(locked(), "345");

    // One that ran out unwatched is lifted by a tap, which does not enter.
    User::Instance().isBlock = true;
    // Already over, but with no panel open nothing has counted it down.
    User::Instance().block_time_60Jo = now();
    tap("channel_6");
    EXPECT_FALSE(shows("입장제한"));
    ASSERT_EQ(activeScene(), SceneId::Lobby);
    tap("channel_6");
    EXPECT_EQ(activeScene(), SceneId::RoomList);
}

TEST_F(Channels, AShutdownClosesThemAllAndKeepsTheLobbyLocked) {
    enterLobby();
    // Sets the state and opens the notice by hand, in place of an announcement from the server.
    Darov::Instance().ServerOutOhMyGod = true;
    Darov::Instance().ServerOutTime = now().plusSeconds(600);
    ParseCode::Instance().notices->ShowServer_Out_Panel();
    EXPECT_EQ(locked(), "123456");

    tap("channel_4");
    EXPECT_TRUE(shows("서버 점검 공지중에는"));
    EXPECT_FALSE(shows("곧 서버 점검"));
    back();
    EXPECT_TRUE(shows("곧 서버 점검"));

    // Closing the notice gives nothing back, however long the player waits.
    drive().wait(10);
    // Neither a button nor the back key gets through the lock: no request leaves and no question
    // to quit appears.
    tap("GoMyRoomScene");
    back();
    EXPECT_EQ(server().countOf(8050), 0);
    EXPECT_FALSE(visible("ExitGame"));

    // A channel tap on the held lock is what lets it heal, five seconds after the last one.
    tap("channel_4");
    drive().wait(4);
    tap("channel_4");
    drive().wait(4);
    // Comes 4.3 seconds after the last channel tap, 0.3 of it from tap itself, and is swallowed.
    // Counted from the tap before, over eight would have passed, so each channel tap starts the
    // five seconds anew. One more second is then enough.
    tap("GoFriendScene");
    ASSERT_EQ(activeScene(), SceneId::Lobby);
    drive().wait(1);
    tap("channel_4");
    EXPECT_TRUE(shows("서버 점검 공지중에는"));
}

}  // namespace
}  // namespace darov
