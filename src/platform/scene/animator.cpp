/*
 * Moves node properties along keyframes and fires timed events. play() selects a clip and poses
 * its first moment; advance() then adds the scaled frame time, fires the events that have come due
 * and poses the tracks. Any play() or stop() raises playCount_, which is how advance() notices
 * that an event has changed the clip under it. oscillate() and spin() build small looping clips on
 * top of this.
 */
#include "platform/scene/animator.h"

namespace darov {
namespace {

// `keys` must not be empty; pose() sees to that. The key after `time` supplies the easing. With
// keys 0 at 0 s, 10 at 2 s and 0 at 4 s, time 3 is halfway between the last two and gives 5.
float valueAt(const std::vector<Key>& keys, float time) {
    // A key exactly at `time` counts as passed, so next->time is greater than last.time and the
    // division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void assign(Node& node, Property property, float value) {
    switch (property) {
        case Property::X: node.position.x = value; break;
        case Property::Y: node.position.y = value; break;
        case Property::Scale: node.scale = Vec2{value}; break;
        case Property::ScaleX: node.scale.x = value; break;
        case Property::ScaleY: node.scale.y = value; break;
        case Property::Turn: node.rotation.z = value; break;
        case Property::Flip: node.rotation.y = value; break;
        case Property::Opacity: node.opacity = value; break;
        case Property::Brightness: node.brightness = value; break;
        case Property::Depth: node.depth = value; break;
    }
}

Ref<Animator> loopForever(const Ref<Node>& target, Property property, std::vector<Key> keys) {
    const auto animator = target->add<Animator>();
    // Read before `keys` is moved into the clip.
    const float seconds = keys.back().time;
    animator->addState("idle", {.seconds = seconds, .loop = true, .tracks = {{target, property, std::move(keys)}}});
    animator->play("idle");
    return animator;
}

}  // namespace

void Animator::addEvent(const std::string& state, ClipEvent event) {
    auto& events = states_.at(state).events;
    // Events with equal times fire in the order they were added.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
}

void Animator::play(const std::string& state) {
    stop();
    // Throws for an unknown state. A std::map keeps its elements in place, so the pointer survives
    // the adding of other states.
    clip_ = &states_.at(state);
    state_ = state;
    time_ = 0;
    nextEvent_ = 0;
    // Shows the start at once. Events at time 0 wait for the next advance().
    pose(0);
}

void Animator::stop() {
    clip_ = nullptr;
    ++playCount_;
}

void Animator::pose(float time) const {
    // Tracks apply in order, so of two that drive the same property the later wins.
    for (const Track& track : clip_->tracks) {
        if (track.target && !track.keys.empty()) assign(*track.target, track.property, valueAt(track.keys, time));
    }
}

void Animator::advance(float seconds) {
    if (!clip_) return;
    const unsigned thisPlay = playCount_;
    time_ += seconds * speed;
    for (;;) {
        while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time_) {
            const ClipEvent& event = clip_->events[nextEvent_++];
            // Lets the event find the nodes as they stand at its own time, even within a long
            // frame.
            pose(event.time);
            fire(event.call);
            if (playCount_ != thisPlay) return;
        }
        // The clip's length is checked because a loop of no length would never leave this `for`.
        // Otherwise the surplus carries over: in a 1 s loop, 2.6 s wraps twice and ends at 0.6,
        // firing each round's events on the way.
        if (time_ < clip_->seconds || !clip_->loop || clip_->seconds <= 0) break;
        time_ -= clip_->seconds;
        nextEvent_ = 0;
    }
    pose(time_);
    // A loop gets here with time_ below its length and goes on; a finished clip stops after its
    // last pose.
    if (time_ >= clip_->seconds) stop();
}

Ref<Animator> oscillate(const Ref<Node>& target, Property property, float from, float to, float period) {
    return loopForever(target, property, {{0, from}, {period / 2, to}, {period, from}});
}

Ref<Animator> spin(const Ref<Node>& target, float degreesPerSecond) {
    // -90 degrees a second gives a key of -360 at 4 s. Linear easing keeps the speed even, and the
    // jump back to 0 is a whole turn, so it does not show.
    const Key fullTurn{360 / std::abs(degreesPerSecond), std::copysign(360.f, degreesPerSecond), Ease::Linear};
    return loopForever(target, Property::Turn, {{0, 0}, fullTurn});
}

}  // namespace darov
