#include "platform/ui/animated_panel.h"
#include "platform/ui/button.h"
#include "support/game_test.h"
#include "support/shortcuts.h"
#include "support/start_up_road.h"

namespace darov {
namespace {

void forEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) forEachNode(*child, visit);
}

std::string pathOf(const Node& node) {
    return node.parent() ? pathOf(*node.parent()) + "/" + node.name : "";
}

class EveryScreenTest : public GameTest, public testing::WithParamInterface<SceneId> {
protected:
    void expectEveryControlToAct() {
        forEachNode(host().root(), [](Node& node) {
            const auto* button = dynamic_cast<Button*>(&node);
            // A toggle acts by changing, and its owner reads it later.
            if (!button || !node.touchable || dynamic_cast<Toggle*>(&node)) return;
            EXPECT_NE(node.action, "") << pathOf(node) << " showing " << button->spriteName();
        });
    }

    void expectTextInsideTheScreen() {
        const Rect screen = Rect::centred(kDesignSize + 1.f);
        for (const SeenNode& seen : drive().visibleNodes()) {
            bool scrolls = false;
            for (const Node* node = seen.node.get(); node; node = node->parent()) scrolls |= node->clips;
            if (seen.text.empty() || scrolls) continue;
            const Rect whole = seen.node->toScreen().apply(seen.node->bounds());
            EXPECT_EQ(whole.intersection(screen), whole) << seen.text;
        }
    }
};

// The fixture adds that no picture or sound was missing.
TEST_P(EveryScreenTest, IsCompleteWithEachOfItsPanels) {
    account().nickname = "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁";
    account().money = account().vault = standin::kMostMoney - 1;
    if (GetParam() < SceneId::Lobby) {
        untilScene(GetParam());
        drive().wait(1);
    } else {
        enter(GetParam());
    }
    expectEveryControlToAct();

    std::vector<Ref<AnimatedPanel>> panels;
    forEachNode(host().root(), [&](Node& node) {
        if (auto* panel = dynamic_cast<AnimatedPanel*>(&node)) panels.emplace_back(panel);
    });
    for (const auto& panel : panels) panel->setIn(true);
    expectTextInsideTheScreen();
    drive().shot(dataDir() + "/screen.png");
}

const auto kNamedByScene = [](const auto& test) { return std::string(sceneName(test.param)); };
INSTANTIATE_TEST_SUITE_P(StartUp, EveryScreenTest, testing::Values(SceneId::Splash, SceneId::SignIn, SceneId::Loading),
                         kNamedByScene);
INSTANTIATE_TEST_SUITE_P(SignedIn, EveryScreenTest, testing::ValuesIn(kSignedInScenes), kNamedByScene);

}  // namespace
}  // namespace darov
