#pragma once

#include <memory>
#include <optional>

#include "platform/scene/node.h"

/// The table's timed actions. Each changes one property of one node, a step a frame, once an ActionRunner runs it:
///
///     runAction(CCEaseOut::action(CCMoveTo::action(card, point, 0.2f), 2.5f));
///
/// Unlike a node's own tweens they do not replace each other. A linear action adds its share to whatever the value is
/// now; an eased one sets it from where it began. Most end early, short of their goal, when the node is hidden.
namespace darov::table {

struct CCAction {
    enum class Kind { Delay, Call, MoveTo, MoveToLocal, MoveBy, ScaleTo, Turn, Tip, FadeIn, FadeOut, FadeTo };

    Kind kind = Kind::Delay;
    Ref<Node> target;
    Vec3 goal{0};
    /// Also how long a sequence of actions waits before it starts the next one.
    float duration = 0;
    /// The exponent of the easing; 0 for none. Fades ignore it.
    float accelRate = 0;
    /// What a call starts. Copies share it, so that it is started only once.
    std::shared_ptr<std::optional<Sequence>> call;
};

/// To a point of the table, whatever the node's parent.
struct CCMoveTo {
    static CCAction action(Ref<Node> node, Vec2 point, float time);
};

/// To a point of the node's parent. It goes on while the node is hidden.
struct CCMoveToLocal {
    static CCAction action(Ref<Node> node, Vec2 point, float time);
};

struct CCMoveBy {
    static CCAction action(Ref<Node> node, Vec2 distance, float time);
};

struct CCScaleTo {
    static CCAction action(Ref<Node> node, float scale, float time);
    static CCAction action(Ref<Node> node, Vec2 scale, float time);
};

/// Never by the shorter way: from 350 to 0 is 350 degrees. It reaches its goal even when it ends early.
struct CCRotateTo {
    static CCAction action(Ref<Node> node, float angle, float time);
    /// Tips the node about x and y; z is set only at the end.
    static CCAction action(Ref<Node> node, Vec3 angles, float time);
};

/// Overwrites what other fades do meanwhile.
struct CCFadeIn {
    static CCAction action(Ref<Node> node, float time);
};

/// It goes on while the node is hidden.
struct CCFadeOut {
    static CCAction action(Ref<Node> node, float time);
};

struct CCFadeTo {
    static CCAction action(Ref<Node> node, float opacity, float time);
};

struct CCDelayTime {
    static CCAction action(float time);
};

struct CCCallIEumerator {
    static CCAction action(Sequence sequence);
};

struct CCEaseIn {
    static CCAction action(CCAction inner, float rate);
};

struct CCEaseOut {
    static CCAction action(CCAction inner, float rate);
};

}  // namespace darov::table
