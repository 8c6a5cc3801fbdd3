/*
 * Builds a client in which fake scenes stand in for the real ones and write what they are told
 * into one shared list. A test enters a scene, passes a reply to `receive` and compares the
 * returned calls. Scene changes wait for an engine step, which `nextScene` makes.
 */
#include "core/replies/replies_fixture.h"

namespace darov {
namespace {

std::unique_ptr<Scene> makeFake(SceneId scene, Calls& calls) {
    switch (scene) {
        case SceneId::Loading: return std::make_unique<FakeLoading>(calls);
        case SceneId::Lobby: return std::make_unique<FakeLobby>(calls);
        case SceneId::Table: return std::make_unique<FakeTable>(calls);
        case SceneId::RoomList: return std::make_unique<FakeRoomList>(calls);
        case SceneId::Jackpot: return std::make_unique<FakeMenu>(calls);
        case SceneId::MyRoom: return std::make_unique<FakeMyRoom>(calls);
        case SceneId::Shop: return std::make_unique<FakeShop>(calls);
        case SceneId::Roulette: return std::make_unique<FakeRoulette>(calls);
        case SceneId::Settings: return std::make_unique<FakeSettings>(calls);
        case SceneId::GwangSelect: return std::make_unique<FakeGwangSelect>(calls);
        case SceneId::MiniGameHub: return std::make_unique<FakeHub>(calls);
        case SceneId::JewelMining: return std::make_unique<FakeJewel>(calls);
        case SceneId::CardOpen: return std::make_unique<FakeCardOpen>(calls);
        // Scenes without a fake of their own still need an object, so that they can be entered.
        default: return std::make_unique<FakeScene>(calls);
    }
}

}  // namespace

RepliesTest::RepliesTest() {
    for (int index = 0; const std::string_view name : kSceneNames) {
        // The position in `kSceneNames` is the enum value, so both must keep the same order.
        const auto scene = static_cast<SceneId>(index++);
        // `scene` is captured by value because the factory runs after this loop variable is gone.
        engine.addScene(std::string(name), [this, scene] { return makeFake(scene, calls); });
    }
    enter(SceneId::Splash);
}

void RepliesTest::enter(SceneId scene) {
    loadScene(scene);
    ASSERT_EQ(nextScene(), scene);
}

SceneId RepliesTest::nextScene() {
    engine.step(0);
    return activeScene();
}

Calls RepliesTest::receive(int code, std::string_view members) {
    // Drops calls from earlier replies, so the result belongs to this one alone.
    calls.clear();
    dispatcher.PacketHandler(fmt::format(R"({{"code":"{}"{}{}}})", code, members.empty() ? "" : ",", members));
    return calls;
}

}  // namespace darov
