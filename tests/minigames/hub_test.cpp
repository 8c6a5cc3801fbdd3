#include "core/state/darov.h"
#include "minigames/scripted_scene_test.h"

namespace darov {
namespace {

using HubTest = GameTest;

TEST_F(HubTest, EachPosterOpensItsGame) {
    enterLobby();
    for (const auto& [poster, scene] : {std::pair{"GoDDangGame", SceneId::CardOpen},
                                        {"GoRoulette", SceneId::Roulette},
                                        {"GoCardSelectGame", SceneId::GwangSelect},
                                        {"GoJewelCatchGame", SceneId::JewelMining},
                                        {"GoBack", SceneId::Lobby}}) {
        // GoBack comes last in the list, so the lobby's own button is used for the first poster
        // and the hub is loaded directly for the others.
        if (activeScene() == SceneId::Lobby)
            drive().tap("GoMiniGameMainScene");
        else
            loadScene(SceneId::MiniGameHub);
        drive().wait(0.6);
        drive().tap(poster);
        untilScene(scene);
    }
    EXPECT_TRUE(heard("MiniGame_Sound"));
}

TEST_F(HubTest, EventsPutABadgeOnTheirPoster) {
    enterLobby();
    Darov::Instance().IsRoulette_Event = true;
    loadScene(SceneId::MiniGameHub);
    drive().wait(0.6);
    EXPECT_TRUE(drive().isVisible("Roulette_Event_Sprite"));
    EXPECT_FALSE(drive().isVisible("Jewel_Event_Sprite"));
}

using ScriptedHubTest = ScriptedSceneTest;

// Roulette and back are tapped while the answer is pending and must do nothing. The first refusal
// has to release the hold, or 6030 would be missing from the codes below.
TEST_F(ScriptedHubTest, AnEntryHoldsThePlayerUntilItIsRefused) {
    ScriptedPeer& peer = open(SceneId::MiniGameHub);
    for (const auto& [poster, refusal] :
         {std::pair{"GoJewelCatchGame", R"({"code":302})"}, {"GoCardSelectGame", R"({"code":6032})"}}) {
        drive().tap(poster);
        drive().tap("GoRoulette");
        drive().back();
        peer.reply(refusal);
        drive().wait(0.2);
        ASSERT_EQ(activeScene(), SceneId::MiniGameHub);
    }
    EXPECT_THAT(peer.codes(), testing::ElementsAre(0, 300, 6030));
    drive().back();
    untilScene(SceneId::Lobby);
}

}  // namespace
}  // namespace darov
