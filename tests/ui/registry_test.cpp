/*
 * Checks that the references through which replies reach screens are set while a scene lasts and
 * empty once it has gone. registry() turns the references into named flags, filled() keeps the
 * names that are set, and ownField() says which name a scene must add. The parameterised test
 * enters a scene, looks for that name, then moves to the splash scene and expects no names at all.
 */
#include "core/replies/parse_code.h"
#include "core/state/all_object.h"
#include "support/game_test.h"
#include "support/shortcuts.h"

namespace darov {
namespace {

/// Whether each field of the registry names a screen.
std::map<std::string, bool> registry() {
    // The flags are a snapshot, so the function has to be called again after a change of scene. A
    // reference that is not listed here goes unchecked.
    const ParseCode& p = ParseCode::Instance();
    return {
        {"notices", bool(p.notices)},
        {"ticker", bool(p.ticker)},
        {"loadingController", bool(p.loadingController)},
        {"mainController", bool(p.mainController)},
        {"lobbyChannels", bool(p.lobbyChannels)},
        {"lobbyMailbox", bool(p.lobbyMailbox)},
        {"lobbySpin", bool(p.lobbySpin)},
        {"purchase", bool(p.purchase)},
        {"choiceController", bool(p.choiceController)},
        {"myroomController", bool(p.myroomController)},
        {"myroomVault", bool(p.myroomVault)},
        {"myroomNickname", bool(p.myroomNickname)},
        {"shopcontroller", bool(p.shopcontroller)},
        {"settingController", bool(p.settingController)},
        {"mini_game_main", bool(p.mini_game_main)},
        {"ddangController", bool(p.ddangController)},
        {"rouletteController", bool(p.rouletteController)},
        {"jewel_Manager", bool(p.jewel_Manager)},
        {"sadariController", bool(p.sadariController)},
        {"GM", bool(AllObject::Instance().GM)},
    };
}

// Names rather than a count, so that a failed comparison prints which fields are still set.
std::set<std::string> filled() {
    std::set<std::string> names;
    for (const auto& [name, set] : registry()) {
        if (set) names.insert(name);
    }
    return names;
}

/// The field that a scene's own controller fills; empty for a scene that hears no reply of its own.
std::string ownField(SceneId scene) {
    switch (scene) {
        case SceneId::Lobby: return "mainController";
        case SceneId::Table: return "GM";
        case SceneId::RoomList: return "choiceController";
        case SceneId::MyRoom: return "myroomController";
        case SceneId::Shop: return "shopcontroller";
        case SceneId::Roulette: return "rouletteController";
        case SceneId::Settings: return "settingController";
        case SceneId::GwangSelect: return "sadariController";
        case SceneId::MiniGameHub: return "mini_game_main";
        case SceneId::JewelMining: return "jewel_Manager";
        case SceneId::CardOpen: return "ddangController";
        // An empty name skips the first check in the test, but the scene must still leave nothing
        // behind.
        default: return "";
    }
}

class RegistryTest : public GameTest, public testing::WithParamInterface<SceneId> {};

// A reply that comes after its scene must find nobody to tell, or it would reach a screen that is gone.
TEST_P(RegistryTest, NamesAScreenOnlyWhileItsSceneLasts) {
    enter(GetParam());
    // Looks for one name only, so other fields may be filled alongside the scene's own.
    if (const std::string own = ownField(GetParam()); !own.empty()) EXPECT_TRUE(filled().contains(own));

    loadScene(SceneId::Splash);
    // The registry is read only after the splash scene has become active; until then the old
    // scene's references may rightly still be set.
    untilScene(SceneId::Splash);
    EXPECT_EQ(filled(), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SignedIn, RegistryTest, testing::ValuesIn(kSignedInScenes),
                         [](const auto& test) { return std::string(sceneName(test.param)); });

}  // namespace
}  // namespace darov
