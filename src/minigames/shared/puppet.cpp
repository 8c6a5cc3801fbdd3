/*
 * Assembles a figure from sprites named after it, as a tree in which each joint carries what hangs
 * from it: turning the body takes the head and arms along, while the legs hang from the figure and
 * stay put.
 */
#include "minigames/shared/puppet.h"

#include "platform/scene/sprite.h"

namespace darov {

Puppet addPuppet(const Ref<Node>& parent, const std::string& name) {
    constexpr float kHipHeight = 62;
    const auto addPart = [&](const Ref<Node>& to, const char* part) {
        return to->add<Sprite>("puppet_" + name + "_" + part);
    };
    // The pivot lies near the top of the picture, so a limb turns about its joint.
    const auto addLimb = [&](const Ref<Node>& to, const char* part) { return addPart(to, part).pivoted(0.5f, 0.8f); };

    Puppet puppet{.root = parent->add().named(name)};
    puppet.figure = puppet.root->add();
    puppet.body = addPart(puppet.figure, "body").at(0, kHipHeight).atDepth(1);
    puppet.head = addPart(puppet.body, "head").pivoted(0.5f, 100 / 240.f).at(0, 84);
    const auto addSide = [&](float sign) {
        Puppet::Side side{.arm = addLimb(puppet.body, "arm").at(30 * sign, 64),
                          .leg = addLimb(puppet.figure, "leg").at(17 * sign, kHipHeight).scaled(sign, 1)};
        // A plain node, so the forearm's picture can be mirrored without mirroring the hand or
        // reversing the elbow's turn.
        const auto elbow = side.arm->add().at(0, -34);
        side.forearm = elbow;
        side.hand = elbow->add().at(0, -40);
        addLimb(elbow, "forearm").scaled(sign, 1);
        return side;
    };
    puppet.left = addSide(-1);
    puppet.right = addSide(1);
    return puppet;
}

}  // namespace darov
