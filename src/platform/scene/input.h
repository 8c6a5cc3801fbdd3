#pragma once

#include "platform/scene/node.h"

namespace darov {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// A node that can hold the keyboard.
class TextTarget : public Node {
public:
    virtual void insert(std::string_view text) = 0;
    /// The syllable that the input method is still building.
    virtual void compose(std::string_view text) = 0;
    virtual void edit(EditKey key) = 0;
    virtual void focusChanged(bool focused) = 0;
    /// Where the input method's windows go, in the target's own points: they open below it.
    virtual Rect caretArea() const { return bounds(); }
    /// False where a syllable would be built out of sight: when the target is full, or takes digits only.
    virtual bool takesSyllables() const { return true; }
};

/// Turns the pointer into presses, drags and taps on nodes, and knows who has the keyboard. Points are design pixels
/// from the centre of the screen.
class Input {
public:
    explicit Input(Node& root) : root_(root) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    /// Ends a press without a tap.
    void cancel();
    void wheel(Vec2 point, float notches);

    Vec2 pointer() const { return drag_.position; }
    bool down() const { return down_; }
    /// The frontmost touchable node at a point.
    Ref<Node> hitTest(Vec2 point) const;

    void focus(const Ref<TextTarget>& target);
    /// Empty as well while the holder is hidden.
    Ref<TextTarget> focused() const;

private:
    Node* hitTest(Node& node, Vec2 pointInParent) const;

    Node& root_;
    bool down_ = false;
    /// The pointer has left the spot where it went down.
    bool strayed_ = false;
    Drag drag_;
    Ref<Node> pressed_;
    Ref<Node> dragTarget_;
    Ref<TextTarget> focus_;
};

}  // namespace darov
