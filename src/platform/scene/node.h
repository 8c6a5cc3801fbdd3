#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/weak.h"
#include "platform/scene/easing.h"
#include "platform/scene/geometry.h"

namespace darov {

class Canvas;
class Node;

/// A controller's method, with the name under which the driver finds the control that calls it.
struct Action {
    std::string name;
    std::function<void()> call;
};

/// The Action that calls a method of `this`: `view.shop.onTap(BIND(GoShopScene))`, or `BIND(SelectTab, index)`.
#define BIND(method, ...)                           \
    ::darov::Action {                               \
        #method, [=, this] { method(__VA_ARGS__); } \
    }

/// A drag in progress, in design pixels from the centre of the screen.
struct Drag {
    Vec2 position{0};
    /// Since the last report, and since the press.
    Vec2 delta{0};
    Vec2 total{0};
    /// The node that was pressed.
    Weak<Node> source;
};

/// Which sides of the window a node keeps to: -1 is the left or bottom edge, 1 the right or top one.
namespace edge {
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};
inline constexpr Vec2 kTop{0, 1};
inline constexpr Vec2 kBottom{0, -1};
inline constexpr Vec2 kTopLeft{-1, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{-1, -1};
inline constexpr Vec2 kBottomRight{1, -1};
}  // namespace edge

/// How a node grows with a window that shows more than the design area. `Cover` keeps its shape and grows until it
/// covers the window, as a background does.
enum class Span : std::uint8_t { None, Width, Height, Both, Cover };

/// A weak handle to a node. Its setters return the handle, so that a view reads as a description of the screen:
///
///     view.title = panel->add<Label>("상점", kTitleStyle).at(0, 200).named("title");
template <class T>
class Ref : public Weak<T> {
public:
    using Weak<T>::Weak;

    Ref at(float x, float y) const { return at({x, y}); }
    Ref at(Vec2 position) const { return set(&T::position, position); }
    Ref sized(float width, float height) const { return sized({width, height}); }
    Ref sized(Vec2 size) const {
        (*this)->resize(size);
        return *this;
    }
    Ref scaled(float factor) const { return scaled(factor, factor); }
    Ref scaled(float x, float y) const { return set(&T::scale, Vec2{x, y}); }
    Ref turned(float degrees) const { return set(&T::rotation, Vec3{0, 0, degrees}); }
    Ref pivoted(float x, float y) const { return set(&T::pivot, Vec2{x, y}); }
    Ref atDepth(float depth) const { return set(&T::depth, depth); }
    Ref inUnits(float pixels) const { return set(&T::unit, pixels); }
    Ref tinted(Color color) const { return set(&T::color, color); }
    Ref faded(float opacity) const { return set(&T::opacity, opacity); }
    Ref glowing() const { return set(&T::additive, true); }
    Ref clipping() const { return set(&T::clips, true); }
    Ref coveringSurround() const { return set(&T::coversSurround, true); }
    /// See Node::anchor: `.anchored(edge::kTopLeft)`.
    Ref anchored(Vec2 edges) const { return set(&T::anchor, edges); }
    Ref spanning(Span axes) const { return set(&T::span, axes); }
    Ref hidden() const { return set(&T::visible, false); }
    Ref named(std::string name) const { return set(&T::name, std::move(name)); }
    Ref tagged(std::string tag) const { return set(&T::tag, std::move(tag)); }
    /// Stops touches from reaching what lies under it.
    Ref blocking() const { return set(&T::touchable, true); }

    Ref onTap(Action action) const { return bind(&T::tapHandler, std::move(action)); }
    Ref onPress(Action action) const { return bind(&T::pressHandler, std::move(action)); }
    /// Follows every press, whether or not it ends as a tap.
    Ref onRelease(Action action) const { return bind(&T::releaseHandler, std::move(action)); }
    Ref onDrag(std::function<void(const Drag&)> handler) const {
        return blocking().set(&T::dragHandler, std::move(handler));
    }

private:
    template <class Field, class Owner>
    Ref set(Field Owner::* field, Field value) const {
        (**this).*field = std::move(value);
        return *this;
    }

    template <class Owner>
    Ref bind(std::function<void()> Owner::* handler, Action action) const {
        if ((*this)->action.empty() || handler == &T::tapHandler) (*this)->action = std::move(action.name);
        return blocking().set(handler, std::move(action.call));
    }
};

/// One element of the picture. A plain Node draws nothing: it groups, clips or takes touches.
///
/// A node is drawn before its children, and these in order of depth, then of age.
class Node : public Tracked {
public:
    Node() = default;
    virtual ~Node() = default;

    std::string name;
    std::string tag;

    /// Of the pivot, in the parent's units; y is up.
    Vec2 position{0};
    Vec2 scale{1};
    /// In degrees. z turns counter-clockwise; x and y tip the node over like a card.
    Vec3 rotation{0};
    /// Higher is nearer.
    float depth = 0;
    /// In design pixels, whatever the unit.
    Vec2 size{0};
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    /// Design pixels to one unit of the children's positions. Not inherited.
    float unit = 1;

    /// These three hold for the children too.
    bool visible = true;
    float opacity = 1;
    float brightness = 1;
    /// These two only for the node's own picture or text.
    Color color;
    bool additive = false;
    /// Children are drawn and touched only inside this node's bounds.
    bool clips = false;
    /// Its own picture may reach past the design area, over the surround of a wider window: for backdrops.
    bool coversSurround = false;
    /// Where the window shows more than the design area, the node moves with the edges named here and keeps its
    /// distance to them, instead of to the design area's. A node laid out for 1280x720 at the top right is anchored
    /// {1, 1} and ends in the window's top right. Not for a node whose ancestor already follows an edge on that axis.
    Vec2 anchor{0};
    /// Grows by what the window shows beyond the design area, on each side, along these axes. Cover grows evenly
    /// until the node covers the window; a picture drawn larger than the design area grows only once the window
    /// shows more than the picture holds.
    Span span = Span::None;

    bool touchable = false;
    /// Added to the bounds' corners for touches: {{-8, -8}, {8, 8}} reaches 8 pixels further all round.
    Rect extraReach;
    /// When false, touches pass through this node and everything in it.
    bool interactive = true;
    std::string action;
    std::function<void()> pressHandler;
    std::function<void()> releaseHandler;
    std::function<void()> tapHandler;
    std::function<void(const Drag&)> dragHandler;

    template <class T = Node, class... Args>
    Ref<T> add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> handle(child.get());
        adopt(std::move(child));
        return handle;
    }
    /// Handles are empty from now on; the memory goes at the end of the frame, so a handler may destroy its own node.
    void destroy();
    void destroyChildren();

    Node* parent() const { return parent_; }
    /// Back to front. Those destroyed in this frame are still here, invisible.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    bool isWithin(const Node& ancestor) const;
    /// The first descendant with that name or tag, or an empty handle.
    Ref<Node> find(std::string_view wanted) const;
    Ref<Node> findTagged(std::string_view wanted) const;

    void show(bool shown = true) { visible = shown; }
    void hide() { visible = false; }
    /// Visible, and so is every ancestor.
    bool shown() const;

    virtual void resize(Vec2 newSize) { size = newSize; }
    /// What the node covers, in its own pixels.
    virtual Rect bounds() const { return {-size * pivot, size * (1.f - pivot)}; }
    Transform toParent() const;
    /// To design pixels from the centre of the screen.
    Transform toScreen() const;
    /// The position as a child of `space` would state it.
    Vec2 positionIn(const Node& space) const;
    void setPositionIn(const Node& space, Vec2 point);

    /// A new tween replaces the running one of the same property.
    void moveTo(Vec2 target, float seconds, Ease ease = Ease::Linear);
    void scaleTo(Vec2 target, float seconds, Ease ease = Ease::Linear);
    void scaleTo(float target, float seconds, Ease ease = Ease::Linear) { scaleTo(Vec2{target}, seconds, ease); }
    void turnTo(Vec3 target, float seconds, Ease ease = Ease::Linear);
    void fadeTo(float target, float seconds, Ease ease = Ease::Linear);
    void tintTo(Color target, float seconds, Ease ease = Ease::Linear);
    void stopTweens() { tweens_.clear(); }

    /// The host's passes of a frame: animations move on, the tree is put in drawing order, then fitted to the window.
    void advanceTree(float seconds);
    void tidyTree();
    /// Applies anchor and span for a window that shows `room` more design pixels on each side than the design area.
    void fitTree(Vec2 room);
    void drawTree(Canvas& canvas, const Transform& parentToWindow, Color inherited) const;

protected:
    friend class Input;

    /// Runs every frame, also while hidden.
    virtual void advance(float /*seconds*/) {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWindow*/, Color /*inherited*/) const {}

    virtual void pressed();
    virtual void released();
    virtual void tapped();
    /// A drag goes to the pressed node or the nearest ancestor that takes drags. dragBegan comes with the press.
    virtual bool takesDrags() const { return dragHandler != nullptr; }
    virtual void dragBegan(const Drag& /*drag*/) {}
    virtual void dragged(const Drag& drag);
    virtual void dragEnded() {}
    /// Returns whether it used the wheel; otherwise the parent is asked.
    virtual bool wheeled(float /*notches*/) { return false; }

private:
    struct Tween {
        float* value;
        float from;
        float to;
        float seconds;
        Ease ease;
        float elapsed = 0;
    };

    void adopt(std::unique_ptr<Node> child);
    void fitTree(Vec2 room, const Transform& parentToScreen);
    /// `design` is the design area in the node's own pixels.
    void fitSpan(Vec2 room, Vec2 design);
    void startTween(float& value, float target, float seconds, Ease ease);
    Ref<Node> findBy(std::string Node::* field, std::string_view wanted) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Tween> tweens_;
    /// What anchor adds to the position, in the parent's pixels.
    Vec2 edgeShift_{0};
    /// The size that the view gave a spanning node, and the one fitTree() gave it.
    Vec2 spanBase_{0};
    Vec2 spanFitted_{-1};
    unsigned childrenAdded_ = 0;
    unsigned age_ = 0;
    bool destroyed_ = false;

    /// Children are drawn by depth, then by age; the last drawn is the first touched.
    static std::pair<float, unsigned> drawOrder(const Node& node) { return {node.depth, node.age_}; }
};

/// Calls a copy of a handler, if there is one, so that the handler may replace itself.
template <class... Args, class... Given>
void fire(std::function<void(Args...)> handler, Given&&... args) {
    if (handler) handler(std::forward<Given>(args)...);
}

}  // namespace darov
