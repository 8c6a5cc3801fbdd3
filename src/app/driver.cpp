/*
 * Turns scripted actions into presses, moves and frames on the host, and finds their targets by
 * walking the scene tree. Lookups by name or text collect the visible nodes afresh through
 * collect(), filter them with a predicate and work on their window rectangles, which toDesign()
 * converts for the input. Time advances only in frame(), so waits are counted in frames. Input
 * actions run at least one frame before they return, so that the next lookup sees their effect.
 */
#include "app/driver.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/draw/display.h"
#include "platform/host/host.h"
#include "platform/io/tcp.h"
#include "platform/scene/input.h"
#include "platform/scene/label.h"
#include "platform/scene/screen.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr float kFaintestSeen = 0.01f;

// Rounds up, so 0.02 s takes 2 frames. The small tolerance keeps a rounding error in the division
// from adding a frame to a time that is a whole number of them, such as 30 for 0.5 s.
long framesIn(double seconds) {
    return static_cast<long>(std::ceil(seconds / Driver::kFrame - 1e-6));
}

// Adds a node before its children, with opacity multiplied down from the root. A hidden or faded
// node therefore ends the walk for everything below it.
void collect(Node& node, const Transform& parentToWindow, Rect clip, float opacity, std::vector<SeenNode>& seen) {
    opacity *= node.opacity;
    if (!node.visible || opacity < kFaintestSeen) return;
    const Transform toWindow = parentToWindow * node.toParent();
    const Rect rect = toWindow.apply(node.bounds()).intersection(clip);

    // An index rather than a reference, because the recursion grows the vector and may move its
    // elements.
    const std::size_t own = seen.size();
    seen.push_back({&node, {}, {}, rect});
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) seen[own].sprite = sprite->spriteName();
    if (const auto* label = dynamic_cast<const Label*>(&node)) seen[own].text = label->plainText();
    for (const auto& child : node.children()) collect(*child, toWindow, node.clips ? rect : clip, opacity, seen);

    // A named group has no size of its own and covers what is seen of its children.
    if (node.size == Vec2{0} && rect.empty() && !node.name.empty() && seen.size() > own + 1) {
        // Starts from the first descendant, as the group's own empty rectangle would pull the
        // union towards its corner. Descendants that cannot be seen were already erased by the
        // recursion. Two that span 100 to 200 and 250 to 300 give 100 to 300.
        Rect& around = seen[own].rect = seen[own + 1].rect;
        for (std::size_t i = own + 2; i < seen.size(); ++i) {
            around.min = {std::min(around.min.x, seen[i].rect.min.x), std::min(around.min.y, seen[i].rect.min.y)};
            around.max = {std::max(around.max.x, seen[i].rect.max.x), std::max(around.max.y, seen[i].rect.max.y)};
        }
    }
    // A transparent node stays if it is touchable, since it can still take a tap. Only the node's
    // own entry goes; its children keep theirs.
    if (seen[own].rect.empty() || (node.color.a * opacity < kFaintestSeen && !node.touchable)) {
        seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(own));
    }
}

auto isCalled(std::string_view name) {
    return [name](const SeenNode& seen) { return seen.node->name == name || seen.node->action == name; };
}

std::string describe(const Node* node) {
    if (!node) return "nothing";
    std::vector<std::string_view> names;
    for (; node; node = node->parent()) {
        if (!node->name.empty() || !node->action.empty())
            names.push_back(node->name.empty() ? node->action : node->name);
    }
    return names.empty() ? "an unnamed node" : fmt::format("{}", fmt::join(names, " in "));
}

}  // namespace

Driver::Driver(Host& host, bool outsidePeer) : host_(host), outsidePeer_(outsidePeer) {}

// Defined here, where Display is complete, as the unique_ptr to it needs that to delete it.
Driver::~Driver() = default;

void Driver::frame() {
    host_.step(kFrame);
}

void Driver::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) frame();
}

// The condition is checked before the first frame and again after the last, so one that already
// holds costs no time.
void Driver::until(const std::function<bool()>& condition, std::string_view what, double seconds) {
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            std::vector<std::string> texts;
            for (SeenNode& seen : matching([](const SeenNode& one) { return !one.text.empty(); }))
                texts.push_back(std::move(seen.text));
            throw DriverError(fmt::format("waited {} s for {}; {} shows: {}", seconds, what, host_.sceneName(),
                                          fmt::join(texts, " | ")));
        }
        // Simulated frames can run faster than real time and would use up the patience before
        // another process answers. The wait is passed as whole milliseconds, 16 for one frame.
        if (outsidePeer_) host_.sockets().awaitTraffic(static_cast<int>(kFrame * 1000));
        frame();
    }
}

void Driver::untilScene(std::string_view name, double seconds) {
    until([&] { return host_.sceneName() == name; }, fmt::format("scene {}", name), seconds);
}

void Driver::untilText(std::string_view text, double seconds) {
    until([&] { return showsText(text); }, fmt::format("the text \"{}\"", text), seconds);
}

Vec2 Driver::toDesign(Vec2 point) const {
    return host_.screen().toWindow().inverse().apply(point);
}

void Driver::tapAt(Vec2 point) {
    drag(point, point, 0);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    host_.input().press(toDesign(from));
    // At least one frame, so that a tap, which is a drag of 0 seconds, is held for a frame before
    // the release. A drag of 0.5 s makes 30 moves, the last exactly at its end.
    const long frames = std::max(1L, framesIn(seconds));
    for (long done = 1; done <= frames; ++done) {
        host_.input().move(toDesign(from + (to - from) * (static_cast<float>(done) / static_cast<float>(frames))));
        frame();
    }
    host_.input().release(toDesign(to));
    frame();
}

// Tries the middle of the visible part, so a half clipped button is judged by the half that shows.
bool Driver::reachable(const SeenNode& seen) const {
    const Ref<Node> hit = host_.input().hitTest(toDesign(seen.rect.centre()));
    if (!hit) return false;
    if (seen.node->touchable) return hit == seen.node;
    // A caption stands for the control it is on, and a group for a control in it.
    return !hit->action.empty() && (seen.node->isWithin(*hit) || hit->isWithin(*seen.node));
}

void Driver::tapMatching(std::string_view what, const Match& match) {
    const auto candidates = matching(match);
    if (candidates.empty()) throw DriverError(fmt::format("{} is not on screen in {}", what, host_.sceneName()));
    // Goes from back to front and takes the first that a tap would reach, so a covered node does
    // not hide a free one of the same name.
    for (const SeenNode& seen : candidates) {
        if (reachable(seen)) return tapAt(seen.rect.centre());
    }
    const Ref<Node> hit = host_.input().hitTest(toDesign(candidates.front().rect.centre()));
    throw DriverError(fmt::format("a tap on {} would hit {}", what, describe(hit.get())));
}

void Driver::tap(std::string_view name) {
    tapMatching(name, isCalled(name));
}

void Driver::tapText(std::string_view text) {
    tapMatching(text, [text](const SeenNode& seen) { return seen.text == text; });
}

void Driver::type(std::string_view text) {
    const auto field = host_.input().focused();
    if (!field) throw DriverError("no input has the keyboard");
    field->insert(text);
    frame();
}

void Driver::back() {
    host_.back();
    frame();
}

void Driver::pause() {
    host_.pause();
    frame();
}

void Driver::resume() {
    host_.resume();
    frame();
}

std::vector<SeenNode> Driver::visibleNodes() const {
    const Transform toWindow = host_.screen().toWindow();
    std::vector<SeenNode> seen;
    const Screen& screen = host_.screen();
    // Unless the screen spills, what lies outside the design area counts as clipped, even if the
    // window is larger.
    const Rect shown = screen.spills ? Rect{{0, 0}, screen.windowSize} : toWindow.apply(Rect::centred(kDesignSize));
    collect(host_.root(), toWindow, shown, 1, seen);
    return seen;
}

std::vector<SeenNode> Driver::matching(const Match& match) const {
    auto seen = visibleNodes();
    std::erase_if(seen, std::not_fn(match));
    return seen;
}

SeenNode Driver::find(std::string_view name) const {
    const auto candidates = matching(isCalled(name));
    if (candidates.empty()) throw DriverError(fmt::format("{} is not on screen in {}", name, host_.sceneName()));
    return candidates.back();
}

bool Driver::isVisible(std::string_view name) const {
    return !matching(isCalled(name)).empty();
}

bool Driver::canTap(std::string_view name) const {
    return std::ranges::any_of(matching(isCalled(name)), [this](const SeenNode& seen) { return reachable(seen); });
}

bool Driver::showsText(std::string_view text) const {
    return !matching([text](const SeenNode& seen) { return seen.text.find(text) != std::string::npos; }).empty();
}

void Driver::shot(const std::string& file) {
    if (!display_) display_ = std::make_unique<Display>(host_, Display::Kind::Offscreen);
    const std::string png = encodePng(display_->capture());
    // Flushed within the condition, so that a write which fails only when the buffer is emptied is
    // reported too.
    if (png.empty() || !(std::ofstream(file, std::ios::binary) << png << std::flush))
        throw DriverError("cannot write " + file);
}

}  // namespace darov
