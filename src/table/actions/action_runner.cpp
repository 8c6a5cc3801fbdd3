#include "table/actions/action_runner.h"

#include "platform/host/host.h"

namespace darov::table {
namespace {

using Kind = CCAction::Kind;

/// Sums of frame times and of shares are never exact.
constexpr float kTolerance = 1e-4f;

bool fades(Kind kind) {
    return kind == Kind::FadeIn || kind == Kind::FadeOut || kind == Kind::FadeTo;
}

bool stopsWhenHidden(Kind kind) {
    return kind != Kind::MoveToLocal && kind != Kind::FadeOut;
}

void finishTurn(const CCAction& action, Node& node) {
    if (action.kind == Kind::Turn) node.rotation.z = action.goal.z;
    if (action.kind == Kind::Tip) node.rotation = action.goal;
}

float withinOneTurn(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

}  // namespace

void ActionRunner::runAction(CCAction action) {
    if (action.call && *action.call) run(*std::exchange(*action.call, std::nullopt));
    if (!action.target) return;

    const Vec3 from = read(action.kind, *action.target);
    const Vec3 change = action.kind == Kind::MoveBy ? action.goal : action.goal - from;
    Running running{.action = std::move(action), .from = from, .change = change, .startTime = host().time()};
    if (step(running, host().deltaTime())) actions_.push_back(std::move(running));
}

void ActionRunner::runAction(std::vector<CCAction> actions) {
    run(RunSequence(std::move(actions)));
}

void ActionRunner::runAfter(float delay, CCAction action) {
    runAction(std::vector{CCDelayTime::action(delay), std::move(action)});
}

void ActionRunner::runAfter(float delay, Sequence sequence) {
    runAfter(delay, CCCallIEumerator::action(std::move(sequence)));
}

Sequence ActionRunner::RunSequence(std::vector<CCAction> actions) {
    for (const CCAction& action : actions) {
        runAction(action);
        co_await wait(action.duration);
    }
}

void ActionRunner::halt() {
    stopAll();
    actions_.clear();
}

void ActionRunner::onFrame() {
    if (actions_.empty()) return;
    const double now = host().time();
    const float seconds = host().deltaTime();
    // One that a reply started earlier in this frame has had its step.
    std::erase_if(actions_, [&](Running& running) { return running.startTime != now && !step(running, seconds); });
}

bool ActionRunner::step(Running& running, float seconds) const {
    const CCAction& action = running.action;
    Node* node = action.target.get();
    if (!node) return false;
    if (action.duration <= 0 || (!node->visible && stopsWhenHidden(action.kind))) {
        finishTurn(action, *node);
        return false;
    }

    const float before = running.elapsed / action.duration;
    running.elapsed += seconds;
    const bool last = running.elapsed >= action.duration - kTolerance;
    const float progress = last ? 1 : running.elapsed / action.duration;
    const float exponent = fades(action.kind) ? 0 : action.accelRate;

    Vec3 value;
    if (last && !fades(action.kind) && action.kind != Kind::MoveBy) {
        value = action.goal;
    } else if (action.kind == Kind::FadeIn) {
        value = running.from + running.change * progress;
    } else if (exponent != 0) {
        value = running.from + running.change * std::pow(progress, exponent);
    } else {
        value = read(action.kind, *node) + running.change * (progress - before);
    }
    if (last && fades(action.kind) && std::abs(value.x - action.goal.x) < kTolerance) value = action.goal;

    write(action.kind, *node, value);
    if (last) finishTurn(action, *node);
    return !last;
}

Vec3 ActionRunner::read(Kind kind, const Node& node) const {
    switch (kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: return {node.positionIn(*space_), 0};
        case Kind::MoveToLocal: return {node.position, 0};
        case Kind::ScaleTo: return {node.scale, 0};
        case Kind::Turn: return {0, 0, withinOneTurn(node.rotation.z)};
        case Kind::Tip: return {withinOneTurn(node.rotation.x), withinOneTurn(node.rotation.y), 0};
        default: return {node.opacity, 0, 0};
    }
}

void ActionRunner::write(Kind kind, Node& node, Vec3 value) const {
    switch (kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: node.setPositionIn(*space_, Vec2{value}); break;
        case Kind::MoveToLocal: node.position = Vec2{value}; break;
        case Kind::ScaleTo: node.scale = Vec2{value}; break;
        case Kind::Turn: node.rotation.z = value.z; break;
        case Kind::Tip: node.rotation = {value.x, value.y, node.rotation.z}; break;
        default: node.opacity = std::clamp(value.x, 0.f, 1.f);
    }
}

}  // namespace darov::table
