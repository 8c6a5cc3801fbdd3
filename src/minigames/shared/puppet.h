#pragma once

#include "platform/scene/animator.h"

namespace darov {

/// A small jointed figure, about 250 pixels high, for keyframe clips to pose. It stands on its root's position.
struct Puppet {
    /// At rest a limb hangs straight down; a positive turn swings it to the right.
    struct Side {
        Ref<Node> arm;
        Ref<Node> forearm;
        /// Add what it holds here.
        Ref<Node> hand;
        Ref<Node> leg;
    };

    Ref<Node> root;
    /// The whole figure, free for a clip to move about the root.
    Ref<Node> figure;
    /// Turns at the hips.
    Ref<Node> body;
    Ref<Node> head;
    /// As the player sees them.
    Side left;
    Side right;
};

Puppet addPuppet(const Ref<Node>& parent, const std::string& name);

}  // namespace darov
