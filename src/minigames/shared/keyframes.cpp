/*
 * Helpers for writing evenly timed tracks and for playing a state at a chosen speed, which stays
 * set on the animator afterwards.
 */
#include "minigames/shared/keyframes.h"

namespace darov {

Track evenTrack(const Ref<Node>& target, Property property, float seconds, const std::vector<float>& values,
                int times) {
    Track track{target, property, {{0, values.front()}}};
    // Needs at least two values. Three values run twice over 1.2 seconds give steps of 0.3.
    const float step = seconds / static_cast<float>(times) / static_cast<float>(values.size() - 1);
    for (int run = 0; run < times; ++run) {
        // The first value is not repeated between runs, so a smooth loop ends on the value it
        // began with.
        for (std::size_t i = 1; i < values.size(); ++i)
            track.keys.push_back({track.keys.back().time + step, values[i]});
    }
    return track;
}

void playAt(const Ref<Animator>& animator, const std::string& state, float speed) {
    animator->speed = speed;
    animator->play(state);
}

}  // namespace darov
