#include "platform/scene/input.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov {
namespace {

constexpr float kTapTolerance = 12;

}  // namespace

Ref<Node> Input::hitTest(Vec2 point) const {
    return hitTest(root_, point);
}

Node* Input::hitTest(Node& node, Vec2 pointInParent) const {
    if (!node.visible || !node.interactive || (!node.touchable && node.children().empty())) return nullptr;
    const Transform toParent = node.toParent();
    if (!toParent.invertible()) return nullptr;

    const Vec2 point = toParent.inverse().apply(pointInParent);
    const Rect reach{node.bounds().min + node.extraReach.min, node.bounds().max + node.extraReach.max};
    // A press effect may shrink a button away from under a finger that has not moved.
    const bool inside = reach.contains(point) || (&node == pressed_.get() && !strayed_);
    if (node.clips && !inside) return nullptr;
    const auto firstHit = [&](const auto& children) -> Node* {
        for (const auto& child : children | std::views::reverse) {
            if (Node* hit = hitTest(*child, point)) return hit;
        }
        return nullptr;
    };
    // In the order that the next frame draws them: a pop-up raised by the tap before counts for the next one. Only
    // a depth changed since the last frame needs a sorted copy.
    const auto order = [](const auto& child) { return Node::drawOrder(*child); };
    Node* hit = nullptr;
    if (std::ranges::is_sorted(node.children_, {}, order)) {
        hit = firstHit(node.children_);
    } else {
        std::vector<Node*> sorted;
        for (const auto& child : node.children_) sorted.push_back(child.get());
        std::ranges::sort(sorted, {}, order);
        hit = firstHit(sorted);
    }
    if (hit) return hit;
    return node.touchable && inside ? &node : nullptr;
}

void Input::press(Vec2 point) {
    cancel();
    if (host().sceneChangePending() || host().paused()) return;
    const Ref<Node> hit = hitTest(point);
    down_ = true;
    strayed_ = false;
    pressed_ = hit;
    drag_ = {.position = point, .source = hit};

    Node* taker = hit.get();
    while (taker && !taker->takesDrags()) taker = taker->parent();
    dragTarget_ = taker;

    guarded("a press", [&] {
        // First, so that a confirm button reads the syllable that was still being composed.
        if (hit != focus_) focus({});
        if (pressed_) pressed_->pressed();
        if (dragTarget_) dragTarget_->dragBegan(drag_);
    });
}

void Input::move(Vec2 point) {
    drag_.delta = point - std::exchange(drag_.position, point);
    if (!down_ || drag_.delta == Vec2{0}) return;
    drag_.total += drag_.delta;
    strayed_ = strayed_ || length(drag_.total) > kTapTolerance;
    if (!dragTarget_ || (dragTarget_ != pressed_ && !strayed_)) return;

    guarded("a drag", [&] {
        // The list takes the finger over from the row that was pressed.
        if (pressed_ && dragTarget_ != pressed_) std::exchange(pressed_, {})->released();
        if (dragTarget_) dragTarget_->dragged(drag_);
    });
}

void Input::release(Vec2 point) {
    move(point);
    const bool isTap = pressed_ && hitTest(point) == pressed_ && !(strayed_ && dragTarget_);
    const Ref<Node> target = pressed_;
    cancel();
    if (isTap && target && !host().sceneChangePending()) guarded("a tap", [&] { target->tapped(); });
}

void Input::cancel() {
    down_ = false;
    const Ref<Node> pressed = std::exchange(pressed_, {});
    const Ref<Node> dragTarget = std::exchange(dragTarget_, {});
    guarded("a release", [&] {
        if (pressed) pressed->released();
        if (dragTarget) dragTarget->dragEnded();
    });
}

void Input::wheel(Vec2 point, float notches) {
    guarded("the wheel", [&] {
        Node* node = hitTest(point).get();
        while (node && !node->wheeled(notches)) node = node->parent();
    });
}

void Input::focus(const Ref<TextTarget>& target) {
    if (target == focus_) return;
    if (const auto former = std::exchange(focus_, target)) former->focusChanged(false);
    if (focus_) focus_->focusChanged(true);
}

Ref<TextTarget> Input::focused() const {
    return focus_ && focus_->shown() ? focus_ : Ref<TextTarget>();
}

}  // namespace darov
