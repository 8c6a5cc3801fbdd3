#pragma once

#include "platform/scene/animator.h"

namespace darov {

/// A track whose values follow each other at equal steps over `seconds`, the whole run `times` over.
Track evenTrack(const Ref<Node>& target, Property property, float seconds, const std::vector<float>& values,
                int times = 1);

void playAt(const Ref<Animator>& animator, const std::string& state, float speed);

}  // namespace darov
