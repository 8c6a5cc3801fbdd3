/*
 * Keeps the scene tree and runs the passes over it: advanceTree() moves tweens and animations,
 * tidyTree() frees destroyed nodes and sorts siblings, fitTree() adapts to the window and
 * drawTree() paints. Parents own their children, and destroy() only marks a node, so it stays in
 * its parent's list until tidyTree() removes it. toParent() is the one place where position,
 * scale, rotation and the shift from fitTree() are combined, and drawing, touches and conversions
 * between nodes all go through it.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/draw/canvas.h"

namespace darov {

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The counter does not go down when children are removed, so among equal depths a later child
    // still draws in front.
    child->age_ = childrenAdded_++;
    children_.push_back(std::move(child));
}

// The flag makes searches and the advance and fit passes skip the node, and being invisible keeps
// it from drawing and touches.
void Node::destroy() {
    destroyChildren();
    destroyed_ = true;
    visible = false;
    expireHandles();
}

void Node::destroyChildren() {
    for (const auto& child : children_) child->destroy();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Ref<Node> Node::find(std::string_view wanted) const {
    return findBy(&Node::name, wanted);
}

Ref<Node> Node::findTagged(std::string_view wanted) const {
    return findBy(&Node::tag, wanted);
}

// Depth first, in the order of children_: a child is compared before its own descendants, and
// these before its next sibling. The starting node itself is not compared.
Ref<Node> Node::findBy(std::string Node::* field, std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if ((*child).*field == wanted) return child.get();
        if (auto found = child->findBy(field, wanted)) return found;
    }
    return {};
}

bool Node::shown() const {
    return visible && (!parent_ || parent_->shown());
}

Transform Node::toParent() const {
    // edgeShift_ is already in the parent's pixels, so the unit applies to position alone.
    Transform map{{scale.x, 0}, {0, scale.y}, (parent_ ? position * parent_->unit : position) + edgeShift_};
    // Tipping shortens an axis by the cosine: 60 degrees about y halves the width, 180 mirrors it.
    // This must precede the z turn, while each axis still has a single component.
    if (rotation.y != 0) map.xAxis.x *= std::cos(toRadians(rotation.y));
    if (rotation.x != 0) map.yAxis.y *= std::cos(toRadians(rotation.x));
    if (rotation.z != 0) {
        const Vec2 along = direction(rotation.z);
        map.xAxis = along * map.xAxis.x;
        map.yAxis = Vec2{-along.y, along.x} * map.yAxis.y;
    }
    return map;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Vec2 Node::positionIn(const Node& space) const {
    if (parent_ == &space) return position;
    // A node's origin on the screen is where its pivot lies; the way back through `space` ends in
    // that node's pixels, hence the division by its unit.
    return space.toScreen().inverse().apply(toScreen().origin) / space.unit;
}

void Node::setPositionIn(const Node& space, Vec2 point) {
    if (parent_ && parent_ != &space) {
        point = parent_->toScreen().inverse().apply(space.toScreen().apply(point * space.unit)) / parent_->unit;
    }
    position = point;
}

void Node::startTween(float& value, float target, float seconds, Ease ease) {
    // A tween is known by the address of its float, so x and y are replaced separately. The old
    // one goes even if no new one starts, or it would go on overwriting the value.
    std::erase_if(tweens_, [&](const Tween& running) { return running.value == &value; });
    // Leaves value equal to target, so no tween with zero duration is stored and advanceTree() can
    // divide by seconds.
    if (seconds <= 0) value = target;
    if (value != target) tweens_.push_back({&value, value, target, seconds, ease});
}

void Node::moveTo(Vec2 target, float seconds, Ease ease) {
    for (int axis = 0; axis < 2; ++axis) startTween(position[axis], target[axis], seconds, ease);
}

void Node::scaleTo(Vec2 target, float seconds, Ease ease) {
    for (int axis = 0; axis < 2; ++axis) startTween(scale[axis], target[axis], seconds, ease);
}

void Node::turnTo(Vec3 target, float seconds, Ease ease) {
    for (int axis = 0; axis < 3; ++axis) startTween(rotation[axis], target[axis], seconds, ease);
}

void Node::fadeTo(float target, float seconds, Ease ease) {
    startTween(opacity, target, seconds, ease);
}

void Node::tintTo(Color target, float seconds, Ease ease) {
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        startTween(color.*channel, target.*channel, seconds, ease);
    }
}

// Tweens move before advance(), which thus sees this frame's values; a tween started there first
// moves in the next frame.
void Node::advanceTree(float seconds) {
    if (destroyed_) return;
    for (Tween& running : tweens_) {
        running.elapsed += seconds;
        *running.value = std::lerp(running.from, running.to, eased(running.ease, running.elapsed / running.seconds));
    }
    // Only after the loop, so that a finished tween has written its last value.
    std::erase_if(tweens_, [](const Tween& running) { return running.elapsed >= running.seconds; });
    advance(seconds);
    // By index: an animation's event may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->advanceTree(seconds);
}

void Node::tidyTree() {
    std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
    const auto order = [](const auto& child) { return drawOrder(*child); };
    // Ages differ between siblings, so no two keys are equal and the sort need not be stable.
    if (!std::ranges::is_sorted(children_, {}, order)) std::ranges::sort(children_, {}, order);
    for (const auto& child : children_) {
        if (!child->children_.empty()) child->tidyTree();
    }
}

void Node::fitTree(Vec2 room) {
    fitTree(room, {});
}

void Node::fitTree(Vec2 room, const Transform& parentToScreen) {
    if (destroyed_) return;
    // Design pixels to the parent's, and to the node's own: turns and flips do not change how far an edge moved.
    const Vec2 parentZoom{length(parentToScreen.xAxis), length(parentToScreen.yAxis)};
    const auto within = [&](Vec2 zoom) {
        return Vec2{zoom.x > 0 ? room.x / zoom.x : 0, zoom.y > 0 ? room.y / zoom.y : 0};
    };
    // Must be set before toParent() below, which adds it. With 160 pixels more on each side and a
    // parent zoom of 2, an anchor of 1 shifts by 80.
    edgeShift_ = anchor * within(parentZoom);
    if (span != Span::None) {
        // size is in the node's own pixels, so its own scale counts here as well; a mirrored node
        // has a negative scale but grows alike.
        const Vec2 zoom = parentZoom * Vec2{std::abs(scale.x), std::abs(scale.y)};
        fitSpan(within(zoom), {zoom.x > 0 ? kDesignSize.x / zoom.x : 0, zoom.y > 0 ? kDesignSize.y / zoom.y : 0});
    }
    const Transform toScreen = parentToScreen * toParent();
    for (const auto& child : children_) child->fitTree(room, toScreen);
}

void Node::fitSpan(Vec2 room, Vec2 design) {
    // A size other than the last fitted one was set from outside and becomes the new base. Growing
    // from the base keeps repeated passes from adding up: 1280 with a room of 160 gives 1600 every
    // time.
    if (size != spanFitted_) spanBase_ = size;
    Vec2 wanted = spanBase_;
    if (span == Span::Width || span == Span::Both) wanted.x += 2 * room.x;
    if (span == Span::Height || span == Span::Both) wanted.y += 2 * room.y;
    if (span == Span::Cover && spanBase_.x > 0 && spanBase_.y > 0) {
        // How far it reaches past the design area on its tighter axis, which it keeps; on the other axis the picture
        // already holds some of what a window of another shape shows.
        const float reach = design.x > 0 && design.y > 0 ? std::min(spanBase_.x / design.x, spanBase_.y / design.y) : 0;
        if (reach >= 1) {
            // A 1536x720 picture over a 1280x720 design has reach 1. With 160 more on either side
            // 1600 are seen, so it grows by 1600/1536 to 1600x750.
            const Vec2 seen = (design + 2.f * room) * reach;
            wanted = spanBase_ * std::max({1.f, seen.x / spanBase_.x, seen.y / spanBase_.y});
        } else {
            // A picture smaller than the design area grows by the larger of the two ratios:
            // 640x360 with 160 more left and right becomes 960x540.
            wanted = spanBase_ *
                     std::max((spanBase_.x + 2 * room.x) / spanBase_.x, (spanBase_.y + 2 * room.y) / spanBase_.y);
        }
    }
    if (wanted != size) resize(wanted);
    // Read back rather than taken from `wanted`, since an override of resize() may settle on
    // another size.
    spanFitted_ = size;
}

void Node::drawTree(Canvas& canvas, const Transform& parentToWindow, Color inherited) const {
    if (!visible || opacity <= 0) return;
    const Transform toWindow = parentToWindow * toParent();
    // Opacity and brightness multiply down the tree. The node's own color is left out, so a tint
    // stays off its children.
    inherited = inherited * Color{brightness, brightness, brightness, std::min(opacity, 1.f)};
    const Rect outerClip = canvas.clip();
    if (coversSurround) canvas.setClip(canvas.window());
    draw(canvas, toWindow, inherited);
    // Restored before the children are drawn, so only the node's own picture reaches over the
    // surround.
    if (coversSurround) canvas.setClip(outerClip);
    if (children_.empty()) return;

    // Intersecting means a nested clip can narrow the outer one but not widen it.
    if (clips) canvas.setClip(outerClip.intersection(toWindow.apply(bounds())));
    for (const auto& child : children_) child->drawTree(canvas, toWindow, inherited);
    if (clips) canvas.setClip(outerClip);
}

void Node::pressed() {
    fire(pressHandler);
}

// Input calls this when a press ends, and also when an ancestor takes the drag over.
void Node::released() {
    fire(releaseHandler);
}

// On a tap, Input::release() has already gone through released(), so releaseHandler runs before
// tapHandler.
void Node::tapped() {
    fire(tapHandler);
}

void Node::dragged(const Drag& drag) {
    fire(dragHandler, drag);
}

}  // namespace darov
