#pragma once

#include "platform/scene/node.h"

namespace darov {

/// Where a panel comes from, and goes back to.
struct Motion {
    Vec2 offset{0};
    float scale = 1;
    bool fades = true;
    float seconds = 0.2f;
    Ease ease = Ease::OutCubic;
};

/// A panel that moves in and out. It starts hidden; its contents go into body().
class AnimatedPanel : public Node {
public:
    explicit AnimatedPanel(const Motion& motion = {});

    Ref<Node> body() const { return body_; }
    /// Darkens the whole screen behind the panel and stops touches from reaching it.
    Ref<Node> addBackdrop(float darkness = 0.68f);

    /// Plays from the start, also when it is in already.
    void moveIn();
    /// Touches pass through from this moment on.
    void moveOut();
    /// Without animation or events.
    void setIn(bool in);

    /// In, or on its way in.
    bool isIn() const { return in_; }
    bool moving() const { return progress_ != (in_ ? 1.f : 0.f); }

    /// For a panel that leaves at another pace than it comes; above 0.
    float moveOutSeconds;

    std::function<void()> onMovedIn;
    std::function<void()> onMovedOut;

protected:
    void advance(float seconds) override;

private:
    void pose();

    Motion motion_;
    Ref<Node> body_;
    Ref<Node> backdrop_;
    bool in_ = false;
    float progress_ = 0;
};

}  // namespace darov
