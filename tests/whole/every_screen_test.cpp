/*
 * Visits every scene and checks it as a whole: buttons have actions, texts stay on the screen with
 * panels open, and backgrounds and bars reach the window's edges. forEachNode() walks the scene
 * tree for these checks, and pathOf() names a node that fails. EveryScreenTest looks at content,
 * while WholeWindowTest repeats each scene in three window shapes and compares captured pixels as
 * well as node bounds.
 */
#include <fmt/format.h>

#include "platform/draw/catalogue.h"
#include "platform/draw/display.h"
#include "platform/scene/screen.h"
#include "platform/scene/sprite.h"
#include "platform/ui/animated_panel.h"
#include "platform/ui/button.h"
#include "support/game_test.h"
#include "support/shortcuts.h"
#include "support/start_up_road.h"

namespace darov {
namespace {

// Visits a node before its children. The walk iterates over the live child lists, so a visitor
// must not add or remove nodes.
void forEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) forEachNode(*child, visit);
}

std::string pathOf(const Node& node) {
    // The root has no parent and adds nothing, so its child "a" gives "/a", and a child "b" of
    // that gives "/a/b".
    return node.parent() ? pathOf(*node.parent()) + "/" + node.name : "";
}

class EveryScreenTest : public GameTest, public testing::WithParamInterface<SceneId> {
protected:
    void expectEveryControlToAct() {
        // Hidden nodes are visited too, so buttons on closed panels are checked before any panel
        // is opened.
        forEachNode(host().root(), [](Node& node) {
            const auto* button = dynamic_cast<Button*>(&node);
            // A toggle acts by changing, and its owner reads it later.
            if (!button || !node.touchable || dynamic_cast<Toggle*>(&node)) return;
            EXPECT_NE(node.action, "") << pathOf(node) << " showing " << button->spriteName();
        });
    }

    void expectTextInsideTheScreen() {
        // The extra unit leaves half a unit of slack on each side for rounding.
        const Rect screen = Rect::centred(kDesignSize + 1.f);
        for (const SeenNode& seen : drive().visibleNodes()) {
            bool scrolls = false;
            // Text in a clipping node, at whatever depth, may lie outside the screen until it is
            // scrolled into view, so it is passed over.
            for (const Node* node = seen.node.get(); node; node = node->parent()) scrolls |= node->clips;
            if (seen.text.empty() || scrolls) continue;
            const Rect whole = seen.node->toScreen().apply(seen.node->bounds());
            EXPECT_EQ(whole.intersection(screen), whole) << seen.text;
        }
    }
};

// The fixture adds that no picture or sound was missing.
TEST_P(EveryScreenTest, IsCompleteWithEachOfItsPanels) {
    // A long nickname and the largest amounts put the layout under the most strain. They are set
    // before the scene is reached.
    account().nickname = "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁";
    account().money = account().vault = standin::kMostMoney - 1;
    // Relies on the order of SceneId: scenes before the lobby come up by themselves during
    // start-up and are waited for, while the others are entered.
    if (GetParam() < SceneId::Lobby) {
        untilScene(GetParam());
        drive().wait(1);
    } else {
        enter(GetParam());
    }
    expectEveryControlToAct();

    // Panels are gathered first and opened after the walk, so opening one cannot disturb the lists
    // being walked. The references keep them alive meanwhile.
    std::vector<Ref<AnimatedPanel>> panels;
    forEachNode(host().root(), [&](Node& node) {
        if (auto* panel = dynamic_cast<AnimatedPanel*>(&node)) panels.emplace_back(panel);
    });
    for (const auto& panel : panels) panel->setIn(true);
    expectTextInsideTheScreen();
    drive().shot(dataDir() + "/screen.png");
}

const auto kNamedByScene = [](const auto& test) { return std::string(sceneName(test.param)); };
constexpr std::array kStartUpScenes{SceneId::Splash, SceneId::SignIn, SceneId::Loading};
INSTANTIATE_TEST_SUITE_P(StartUp, EveryScreenTest, testing::ValuesIn(kStartUpScenes), kNamedByScene);
INSTANTIATE_TEST_SUITE_P(SignedIn, EveryScreenTest, testing::ValuesIn(kSignedInScenes), kNamedByScene);

/// A phone of today, an old tablet, and the design's own shape.
constexpr std::array kWindows{Vec2{2400, 1080}, Vec2{1024, 768}, Vec2{1280, 720}};

class WholeWindowTest : public GameTest, public testing::WithParamInterface<std::tuple<SceneId, Vec2>> {
protected:
    void SetUp() override {
        // The window's size has to be settled before the first scene comes up.
        const Vec2 window = std::get<1>(GetParam());
        options.host.windowWidth = static_cast<int>(window.x);
        options.host.windowHeight = static_cast<int>(window.y);
        const SceneId scene = std::get<0>(GetParam());
        if (scene < SceneId::Lobby) {
            account();
            untilScene(scene);
            drive().wait(1);
        } else {
            enter(scene);
        }
    }

    /// The pixels along the window's edges, which show the surround wherever the scene leaves the window bare.
    std::vector<std::uint32_t> edges(const Picture* surround) {
        Screen& screen = host().screen();
        // The screen's own surround is kept and put back after the capture, so one call does not
        // affect the next.
        const Picture* kept = std::exchange(screen.surround, surround);
        const Image frame = Display(host(), Display::Kind::Offscreen).capture();
        screen.surround = kept;

        std::vector<std::uint32_t> pixels;
        const auto at = [&](int x, int y) {
            // Pixels lie row by row, four bytes each: in a frame 1280 wide, the pixel at (1, 1)
            // starts at byte (1280 + 1) * 4 = 5124.
            const auto* pixel = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
            // Packs the first three bytes into one number and leaves out the fourth, so bytes 1, 2
            // and 3 become 0x010203.
            pixels.push_back(static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        };
        // Takes 17 points on each of four lines, one pixel in from the edges, 68 in all. For a
        // width of 1280 they run from 0 through 79 to 1279.
        for (int step = 0; step <= 16; ++step) {
            at(step * (frame.width - 1) / 16, 1);
            at(step * (frame.width - 1) / 16, frame.height - 2);
            at(1, step * (frame.height - 1) / 16);
            at(frame.width - 2, step * (frame.height - 1) / 16);
        }
        return pixels;
    }
};

TEST_P(WholeWindowTest, TheSceneCoversTheWindowAndItsBarsReachTheEdges) {
    const Picture* wood = host().catalogue().picture("bg_wood");
    // The two captures differ only where the surround shows through. No time is driven between
    // them, so animation cannot cause a difference.
    EXPECT_EQ(edges(wood), edges(nullptr)) << "the surround shows at the window's edge";

    // Whatever spans the design area on an axis is a background, a bar or a shade, and spans the window too. Light is
    // let fall where it may.
    const Rect window = host().screen().visible();
    forEachNode(*host().stage(), [&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // A node matters if it paints something or takes touches; an empty sprite that cannot be
        // touched is ignored.
        const bool drawn = dynamic_cast<const Fill*>(&node) || (sprite && !sprite->spriteName().empty());
        if (!node.shown() || node.additive || !(drawn || node.touchable)) return;
        for (const Node* above = node.parent(); above; above = above->parent()) {
            // Leaves out this node only, since a clipping ancestor limits what can be seen of it;
            // the walk goes on.
            if (above->clips) return;
        }
        const Rect whole = node.toScreen().apply(node.bounds());
        const std::string what = pathOf(node) + (sprite ? " showing " + sprite->spriteName() : "");
        for (int axis = 0; axis < 2; ++axis) {
            // With a design height of 720, a node spans the axis if it reaches from -359 or below
            // to 359 or above. Each axis is judged alone, so a bar may span the width but not the
            // height.
            if (whole.min[axis] > -kDesignSize[axis] / 2 + 1 || whole.max[axis] < kDesignSize[axis] / 2 - 1) continue;
            // The one unit of tolerance allows for rounding at the window's edge.
            EXPECT_LE(whole.min[axis], window.min[axis] + 1) << what << " on axis " << axis;
            EXPECT_GE(whole.max[axis], window.max[axis] - 1) << what << " on axis " << axis;
        }
    });
}

std::vector<SceneId> everyScene() {
    std::vector<SceneId> scenes(kStartUpScenes.begin(), kStartUpScenes.end());
    scenes.insert(scenes.end(), kSignedInScenes.begin(), kSignedInScenes.end());
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Every, WholeWindowTest,
                         testing::Combine(testing::ValuesIn(everyScene()), testing::ValuesIn(kWindows)),
                         [](const auto& test) {
                             const Vec2 window = std::get<1>(test.param);
                             // Scene and size together keep the names distinct, as each scene runs
                             // once for each window.
                             return fmt::format("{}_{}x{}", sceneName(std::get<0>(test.param)),
                                                static_cast<int>(window.x), static_cast<int>(window.y));
                         });

}  // namespace
}  // namespace darov
