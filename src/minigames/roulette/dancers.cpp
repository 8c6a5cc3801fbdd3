/*
 * Builds the three dancers beside the wheel, each a puppet with one state, "animation", that holds
 * its whole show. A dance function puts props into the hands and returns the tracks of the joints;
 * addDancer then adds the track that brings the dancer up from below and takes it down again. Hops
 * move the figure and the entrance moves the root, so both can act on Y at once.
 */
#include "minigames/roulette/dancers.h"

#include "minigames/shared/keyframes.h"
#include "minigames/shared/puppet.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr float kSeconds = 3.2f;
// Four bars share the 3.2 seconds, so each lasts 0.8.
constexpr int kBars = 4;

/// One bar of a joint's turns, repeated through the dance.
Track turns(const Ref<Node>& joint, const std::vector<float>& degrees) {
    // Each pattern ends on the value it starts with, so one bar runs into the next without a jerk.
    return evenTrack(joint, Property::Turn, kSeconds, degrees, kBars);
}

Track hops(const Puppet& puppet, float height) {
    // Two hops to a bar make eight in all, 0.4 seconds each.
    return evenTrack(puppet.figure, Property::Y, kSeconds, {0, height, 0}, 2 * kBars);
}

std::vector<Track> fanDance(const Puppet& puppet) {
    puppet.left.hand->add<Sprite>("puppet_prop_fan");
    puppet.right.hand->add<Sprite>("puppet_prop_fan");
    return {hops(puppet, 8),
            turns(puppet.body, {-7, 7, -7}),
            turns(puppet.head, {-9, 9, -9}),
            turns(puppet.left.arm, {-112, -48, -112}),
            turns(puppet.left.forearm, {-34, -20, -34}),
            turns(puppet.right.arm, {48, 112, 48}),
            turns(puppet.right.forearm, {20, 34, 20})};
}

std::vector<Track> drumDance(const Puppet& puppet) {
    puppet.right.hand->add<Sprite>("puppet_prop_drum");
    return {hops(puppet, 26),
            turns(puppet.body, {9, -9, 9}),
            turns(puppet.head, {-10, 12, -10}),
            turns(puppet.left.arm, {-60, -125, -60}),
            turns(puppet.left.forearm, {-80, -20, -80}),
            turns(puppet.right.arm, {110, 66, 110}),
            turns(puppet.right.forearm, {36, 76, 36}),
            turns(puppet.left.leg, {0, -52, 0}),
            turns(puppet.right.leg, {52, 0, 52})};
}

std::vector<Track> shoulderDance(const Puppet& puppet) {
    // Kept in a variable because the purse has turns of its own, on top of those of the hand's
    // arm.
    const auto purse = puppet.left.hand->add<Sprite>("puppet_prop_purse");
    return {hops(puppet, 12),
            turns(puppet.body, {-8, 8, -8}),
            turns(puppet.head, {10, -10, 10}),
            turns(puppet.left.arm, {-104, -70, -104}),
            turns(puppet.left.forearm, {-10, -44, -10}),
            turns(purse, {136, 92, 136}),
            turns(puppet.right.arm, {70, 112, 70}),
            turns(puppet.right.forearm, {-36, 44, -36}),
            turns(puppet.left.leg, {-30, 0, -30}),
            turns(puppet.right.leg, {0, 30, 0})};
}

/// A dancer that faces left holds its prop away from the wheel.
RouletteSkeletonAniLeft addDancer(const Ref<Node>& parent, const std::string& name, Vec2 place, float delay,
                                  std::vector<Track> (*dance)(const Puppet&), bool facesLeft = false) {
    constexpr float kBelowStage = -720;
    // Small enough to dance beside the wheel and above the start button, never over them.
    constexpr float kScale = 0.78f;
    const Puppet puppet = addPuppet(parent, name);
    // A negative x scale mirrors the puppet, prop and all. It waits hidden below the stage.
    puppet.root.at(place.x, kBelowStage).scaled(facesLeft ? -kScale : kScale, kScale).hidden();
    Clip clip{.seconds = kSeconds, .tracks = dance(puppet)};
    // With a delay of 0.1 the dancer rises from 0.1 to 0.5 seconds, holds its place until 2.85 and
    // is gone at 3.2. The delay shifts only the entrance, so all dancers leave together.
    clip.tracks.push_back({puppet.root,
                           Property::Y,
                           {{delay, kBelowStage},
                            {delay + 0.4f, place.y, Ease::OutBack},
                            {kSeconds - 0.35f, place.y},
                            {kSeconds, kBelowStage, Ease::InBack}}});
    const auto animator = puppet.root->add<Animator>();
    animator->addState("animation", std::move(clip));
    return {puppet.root, animator};
}

}  // namespace

std::vector<RouletteSkeletonAniLeft> addDancers(const Ref<Node>& parent) {
    // The farmhand's drum swings behind the elder, not over his face.
    return {addDancer(parent, "farmhand", {-384, -308}, 0, drumDance, true),
            addDancer(parent, "elder", {-480, -290}, 0.1f, shoulderDance),
            addDancer(parent, "maiden", {458, -56}, 0.05f, fanDance)};
}

}  // namespace darov
