/*
 * Plays the game through a BadLink and checks that cuts lead back to the lobby, while stalls and
 * single bytes only delay things. The fixture puts the link between client and server before a
 * scene is entered. Tests then reach a scene or a phase of a hand, disturb the link, and compare
 * the client's user and wallet with the server's account.
 */
#include "whole/bad_link.h"

#include <fmt/core.h>

#include "core/state/user.h"
#include "core/text/money_text.h"
#include "standin/table/tables.h"
#include "support/game_test.h"
#include "support/shortcuts.h"
#include "support/start_up_road.h"
#include "support/table_player.h"

namespace darov {
namespace {

using standin::Phase;

constexpr int kLogin = 20;

class BadLinkTest : public GameTest {
protected:
    BadLinkTest() {
        account();
        // The link needs the server's port, and the client must be pointed at the link's own port
        // before it connects.
        link.emplace(server().addresses().serverPort);
        setServerPort(link->port());
    }

    // Reads figures off the screen, so a scene that shows the wallet must be active.
    void expectWalletAgrees() {
        EXPECT_EQ(User::Instance().asset, account().money);
        EXPECT_EQ(User::Instance().balance, account().vault);
        EXPECT_EQ(textOf("walletGold"), convertHangul(account().money));
        EXPECT_EQ(textOf("walletCash"), convertCount(account().diamonds));
        EXPECT_EQ(textOf("walletStarChip"), convertCount(account().starChips));
    }

    void cutAndExpectTheWayBack() {
        const int logins = server().countOf(kLogin);
        link->cut();
        drive().untilText("네트워크 연결이 끊어졌습니다.", 1.5);
        // The weak reference empties when the interrupted scene is destroyed. Waiting for the
        // lobby alone would end at once if the cut happened there.
        const Weak<Scene> interrupted = host().scene();
        // What the client last heard is now out of date.
        account().diamonds += 7;
        drive().until([&] { return !interrupted; }, "the re-login", 15);
        EXPECT_EQ(activeScene(), SceneId::Lobby);
        EXPECT_EQ(server().countOf(kLogin), logins + 1);
        expectWalletAgrees();
    }

    void leaveForTheLobby() {
        // Goes back every half second for up to 60 seconds of waiting, as one step back may not be
        // enough to reach the lobby.
        for (int tries = 0; tries < 120 && activeScene() != SceneId::Lobby; ++tries) {
            drive().back();
            drive().wait(0.5);
        }
        ASSERT_EQ(activeScene(), SceneId::Lobby);
        expectWalletAgrees();
    }

    std::optional<BadLink> link;
};

TEST_F(BadLinkTest, TheStartUpRoadSurvivesSingleBytesAndAStall) {
    // Both are switched on before the terms are accepted, so start-up traffic is held back and
    // later arrives a byte at a time.
    link->byteByByte = link->stalled = true;
    acceptTerms(drive());
    drive().wait(9);
    link->stalled = false;
    touchTitle(drive());
    expectWalletAgrees();
}

class BadLinkInASceneTest : public BadLinkTest, public testing::WithParamInterface<SceneId> {};

TEST_P(BadLinkInASceneTest, ACutLeadsToTheLobby) {
    enter(GetParam());
    cutAndExpectTheWayBack();
}

TEST_P(BadLinkInASceneTest, SingleBytesAndAStallOnlyDelay) {
    link->byteByByte = true;
    enter(GetParam());
    link->stalled = true;
    drive().wait(25);
    link->stalled = false;
    drive().wait(2);
    ASSERT_EQ(activeScene(), GetParam());
    // The stall holds back the ready request that the table's drawing sends, until it has lapsed.
    if (GetParam() == SceneId::Table) {
        // Each() also accepts an empty list: the late ready request may be missing, but no other
        // breach is allowed.
        EXPECT_THAT(takeBreaches(), testing::Each(3110));
        return;
    }
    leaveForTheLobby();
    // A single login shows that the client sat out the stall on its first connection.
    EXPECT_EQ(server().countOf(kLogin), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BadLinkInASceneTest, testing::ValuesIn(kSignedInScenes),
                         [](const auto& test) { return std::string(sceneName(test.param)); });

class BadLinkInAHandTest : public BadLinkTest, public testing::WithParamInterface<Phase> {
protected:
    const standin::TableState& table() {
        // There is no state once the player has left, so this ends the test with a clear message
        // instead of reading through null.
        if (!server().tables().state()) throw DriverError("the player has left the table");
        return *server().tables().state();
    }

    void playInto(Phase phase) {
        player.playUntil([&] { return table().phase == phase; }, "the phase");
    }

    void sitDown() {
        server().tables().script() = standin::TableScript::calm(3);
        enterLobby();
        openScene(drive(), SceneId::Table, "threeCard_2");
        // Going through a showdown first makes this the waiting phase after a finished hand, not
        // one before the first hand.
        if (GetParam() == Phase::Waiting) playInto(Phase::Showdown);
        playInto(GetParam());
        drive().wait(0.7);
    }

    TablePlayer player{drive(), TablePlayer::Style::Steady};
};

TEST_P(BadLinkInAHandTest, ACutLeadsToTheLobby) {
    sitDown();
    cutAndExpectTheWayBack();
}

TEST_P(BadLinkInAHandTest, AfterSingleBytesAndAStallTheGameGoesOn) {
    link->byteByByte = true;
    sitDown();
    link->stalled = true;
    drive().wait(25);
    link->stalled = false;
    // The stall holds the player's choice back until the table has made it for them, and a ready until it lapsed.
    const auto forgiveLateChoices = [this] {
        EXPECT_THAT(takeBreaches(), testing::Each(testing::AnyOf(3110, 3122, 3126, 3207)));
    };
    // A player whose turn has run out folds and leaves.
    if (GetParam() == Phase::FirstBets || GetParam() == Phase::LastBets) {
        drive().untilScene("MainScene", 60);
        forgiveLateChoices();
        return expectWalletAgrees();
    }
    // Plays on through these phases in order, into the next hand if need be: a test that starts at
    // the showdown first waits for the next open card.
    for (const Phase phase : {Phase::OpenCard, Phase::FinalPair, Phase::Showdown}) playInto(phase);
    drive().wait(1);
    forgiveLateChoices();
    // Seat 0 is the player's own.
    EXPECT_EQ(User::Instance().asset, table().money(0));
}

INSTANTIATE_TEST_SUITE_P(Phases, BadLinkInAHandTest,
                         testing::Values(Phase::Waiting, Phase::OpenCard, Phase::FirstBets, Phase::LastBets,
                                         Phase::FinalPair, Phase::Showdown),
                         [](const auto& test) { return fmt::format("Phase{}", static_cast<int>(test.param)); });

}  // namespace
}  // namespace darov
