/*
 * Walks through the lobby by its buttons and checks where they lead, which badges they wear, how
 * back and pause close what is open, and how the poker card chooses between a store page and the
 * app. Tests change the account, the options or the player's state first, then tap or call revisit
 * so that the lobby takes the change in. Results are read from the active scene, from node
 * visibility, from the server's request list and from the local device records.
 */
#include "core/state/deployment.h"
#include "lobby/lobby_fixture.h"
#include "platform/device/devices.h"
#include "platform/device/local/local_devices.h"

namespace darov {
namespace {

using Navigation = LobbyFixture;

TEST_F(Navigation, EveryButtonLeadsToItsSceneAndLocksTheOthers) {
    enterLobby();
    EXPECT_EQ(textOf("nickname"), "단골손님");
    const std::pair<const char*, SceneId> roads[] = {
        {"GoShopScene", SceneId::Shop},        {"TouchCash", SceneId::Shop},
        {"TouchBalance", SceneId::MyRoom},     {"TouchToDayMission", SceneId::MyRoom},
        {"GoMyRoomScene", SceneId::MyRoom},    {"GoJackpotScene", SceneId::Jackpot},
        {"GoSettingScene", SceneId::Settings}, {"GoMiniGameMainScene", SceneId::MiniGameHub},
    };
    for (const auto& [button, scene] : roads) {
        SCOPED_TRACE(button);
        tap(button);
        EXPECT_EQ(activeScene(), scene);
        revisit();
    }
    tap("GoFriendScene");
    EXPECT_EQ(activeScene(), SceneId::Friends);
    back();
    ASSERT_EQ(activeScene(), SceneId::Lobby);

    // The join goes out half a second after this tap.
    drive().wait(0.5);
    drive().tap("channel_2");
    // Counted after the channel tap, so a request let through by a locked button or by the back
    // key would show up as a difference below.
    const auto requests = server().requests().size();
    for (const auto& road : roads) drive().tap(road.first);
    drive().back();
    drive().frame();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
    EXPECT_EQ(server().requests().size(), requests);
    EXPECT_FALSE(visible("ExitGame"));
}

TEST_F(Navigation, BadgesFollowTheServerAndTheDay) {
    // With the mailbox emptied before entry, the gift posted further down is what lights
    // mailboxNew.
    account().mailbox.clear();
    enterLobby();
    EXPECT_TRUE(visible("missionNew") && visible("shopLimited"));
    EXPECT_FALSE(visible("mailboxNew") || visible("shopSale") || visible("miniGameEvent"));

    tap("TouchToDayMission");
    account().shopSale = account().rouletteEvent = true;
    post(account(), standin::Reward::Money, 1, "선물");
    revisit();
    EXPECT_FALSE(visible("missionNew") || visible("shopLimited"));
    EXPECT_TRUE(visible("mailboxNew") && visible("shopSale") && visible("miniGameEvent"));

    // 86,400 seconds is one day. The mission badge went out with the visit above and returns on
    // the new date, with no change to the account.
    host().setCalendar(now().plusSeconds(86'400));
    revisit();
    EXPECT_TRUE(visible("missionNew"));
}

TEST_F(Navigation, TheBackKeyAndAPauseCloseThePageAndThenTheGameAsksToQuit) {
    options.host.platform = Platform::Desktop;
    enterLobby();
    tap("showCafeWeb");
    drive().untilText("환영합니다");
    back();
    EXPECT_FALSE(shows("환영합니다") || visible("ExitGame"));
    tap("showCafeWeb");
    drive().pause();
    drive().resume();
    EXPECT_FALSE(visible("CloseWebView"));

    // The first press opens the quit question and the second comes while it is still opening, so
    // the question must survive both.
    drive().back();
    back();
    EXPECT_TRUE(visible("ExitGame")) << "the key does nothing to a pop-up that is still opening";
    back();
    EXPECT_FALSE(visible("ExitGame") || host().quitting());
    // The press before took the question away, so it has to be raised again before its button can
    // be tapped.
    back();
    drive().tap("ExitGame");
    EXPECT_TRUE(host().quitting());
}

TEST_F(Navigation, ThePokerCardStartsTheAppOrOpensItsStorePage) {
    enterLobby();
    tap("GoZarvekPoker");
    // The first tap ran with the flag as it was and opens the Google page. Clearing it sends the
    // second tap to the other store, and the installed flag turns the third into an app start that
    // adds no page to the list.
    Darov::Instance().IsGoogle = false;
    tap("GoZarvekPoker");
    User::Instance().isZarvekPokerInstalled = true;
    tap("GoZarvekPoker");
    const Deployment& deployment = Deployment::Instance();
    EXPECT_THAT(host().devices().local().browser.opened,
                testing::ElementsAre(deployment.pokerGoogleUrl, deployment.pokerOneStoreUrl));
    EXPECT_EQ(host().devices().local().activity.pokerStarts, 1);
}

}  // namespace
}  // namespace darov
