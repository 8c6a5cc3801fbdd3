#pragma once

#include <map>

#include "platform/scene/node.h"

namespace darov {

enum class Property { X, Y, Scale, ScaleX, ScaleY, Turn, Flip, Opacity, Brightness, Depth };

struct Key {
    float time = 0;
    float value = 0;
    /// How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
};

/// Keys are in order of time. Before the first and after the last the value holds.
struct Track {
    Ref<Node> target;
    Property property = Property::X;
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    std::function<void()> call;
};

struct Clip {
    float seconds = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time. None is skipped, however long a frame is.
    std::vector<ClipEvent> events;
};

/// Plays keyframe clips by state name, one at a time. It shows nothing itself.
class Animator : public Node {
public:
    void addState(std::string state, Clip clip) { states_.insert_or_assign(std::move(state), std::move(clip)); }
    /// For a controller to hook into a clip that its view made.
    void addEvent(const std::string& state, ClipEvent event);

    /// From the beginning. An event may play another state; the rest of its own clip is then dropped.
    void play(const std::string& state);
    void stop();
    bool playing() const { return clip_ != nullptr; }
    /// The last one played.
    const std::string& state() const { return state_; }

    float speed = 1;

protected:
    void advance(float seconds) override;

private:
    void pose(float time) const;

    std::map<std::string, Clip> states_;
    std::string state_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned playCount_ = 0;
};

/// Keeps `target` swinging between two values, there and back in `period` seconds: the idle life of a screen.
Ref<Animator> oscillate(const Ref<Node>& target, Property property, float from, float to, float period);

/// Keeps `target` turning, counter-clockwise when positive.
Ref<Animator> spin(const Ref<Node>& target, float degreesPerSecond);

}  // namespace darov
