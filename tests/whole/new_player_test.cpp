/*
 * Walks a new player through the game by tapping controls and checks that the scenes seen are
 * exactly those in kSceneNames. The walk goes through the first run, plays a hand at a table, then
 * makes round trips from the lobby and from the mini game hub. A log that listens for scene starts
 * gathers the names along the way, so it has to live from launch until the last check.
 */
#include <set>

#include "core/text/money_text.h"
#include "standin/table/tables.h"
#include "support/game_test.h"
#include "support/start_up_road.h"
#include "support/table_player.h"

namespace darov {
namespace {

class NewPlayerTest : public GameTest {
protected:
    struct SceneLog : Behaviour {
        void onSceneStart() override { visited.emplace(host().sceneName()); }
        // Starts with the current scene, whose start came before this object existed. Being a set,
        // it counts the lobby once however often the walk returns there.
        std::set<std::string> visited{std::string(host().sceneName())};
    };

    void go(std::string_view control, SceneId scene) {
        tapWhenReady(drive(), control);
        untilScene(scene);
        drive().wait(1);
    }

    /// Closes whatever greets the player until `control` is free.
    void clearTheWayTo(std::string_view control) {
        // The condition itself does the closing: each check waits, taps whichever closers are free
        // in list order, and waits again. A pop-up that appears only after another has closed is
        // caught on a later check.
        drive().until(
            [&] {
                drive().wait(1);
                for (const char* closer : {"CloseAttendPopUp", "TouchBlackBack", "Close_Event_PopUp_1"}) {
                    if (drive().canTap(closer)) drive().tap(closer);
                }
                drive().wait(1);
                return drive().canTap(control);
            },
            control, 0.5);
    }

    void goBackTo(SceneId scene) {
        // A first visit may be greeted by something that covers the button.
        if (!drive().canTap("back")) drive().back();
        drive().wait(1);
        // back() may already have left the scene, so the button is tapped only if the target has
        // not been reached.
        if (activeScene() != scene) go("back", scene);
    }
};

TEST_F(NewPlayerTest, VisitsEverySceneByTapping) {
    launch();
    const SceneLog log;
    walkFirstRun(drive());
    clearTheWayTo("channel_1");

    go("channel_1", SceneId::Table);
    TablePlayer player(drive(), TablePlayer::Style::Steady);
    player.playUntil([&] { return server().tables().state()->phase == standin::Phase::Showdown; }, "the end of a hand");
    tapWhenReady(drive(), "exitButton");
    // The player keeps playing while it waits, since the exit tap need not take effect at once.
    player.playUntil([] { return activeScene() == SceneId::Lobby; }, "the lobby");
    drive().wait(1);
    EXPECT_NE(account().money, 2'000'000);
    EXPECT_EQ(textOf("walletGold"), convertHangul(account().money));

    const std::pair<const char*, SceneId> fromTheLobby[]{
        {"channel_6", SceneId::RoomList}, {"GoJackpotScene", SceneId::Jackpot},  {"GoMyRoomScene", SceneId::MyRoom},
        {"GoShopScene", SceneId::Shop},   {"GoSettingScene", SceneId::Settings}, {"GoFriendScene", SceneId::Friends},
    };
    // Each trip ends in the lobby because the next control is tapped from there.
    for (const auto& [control, scene] : fromTheLobby) {
        go(control, scene);
        goBackTo(SceneId::Lobby);
    }

    go("GoMiniGameMainScene", SceneId::MiniGameHub);
    const std::pair<const char*, SceneId> fromTheHub[]{{"GoDDangGame", SceneId::CardOpen},
                                                       {"GoRoulette", SceneId::Roulette},
                                                       {"GoCardSelectGame", SceneId::GwangSelect},
                                                       {"GoJewelCatchGame", SceneId::JewelMining}};
    for (const auto& [control, scene] : fromTheHub) {
        go(control, scene);
        goBackTo(SceneId::MiniGameHub);
    }
    // Order is ignored, but a missing scene fails as much as an unlisted one, so a name added to
    // kSceneNames needs a stop on this walk.
    EXPECT_THAT(log.visited, testing::UnorderedElementsAreArray(kSceneNames));
}

}  // namespace
}  // namespace darov
