/*
 * Creates the eight cards and the clips that move and turn them. Each card has a body that travels
 * and two sides on it; one animator holds the flights and the back's half turns, the other the
 * front's. The flights are written as poses, and each begins where the one before it in a round
 * ended, give or take a full turn, so that chaining them shows no jump.
 */
#include "minigames/card_open/card_view.h"

#include <fmt/core.h>

namespace darov::cardopen {
namespace {

using namespace clip;

constexpr float kRaised = 1.16f;

// A pose given only a time and a position stands upright at normal size.
struct Pose {
    float time = 0;
    Vec2 position{0};
    float turn = 0;
    float scale = 1;
    Ease ease = Ease::InOutCubic;
};

// Writes one key per pose into four parallel tracks. The length is the time of the last pose, so
// poses must come in rising order of time; with none the clip keeps its default length.
Clip flight(const Ref<Node>& body, std::initializer_list<Pose> poses) {
    Clip made{.tracks = {{body, Property::X}, {body, Property::Y}, {body, Property::Turn}, {body, Property::Scale}}};
    for (const Pose& pose : poses) {
        // Same order as the tracks above: x, y, turn, scale.
        const std::array values{pose.position.x, pose.position.y, pose.turn, pose.scale};
        for (std::size_t i = 0; i < values.size(); ++i)
            made.tracks[i].keys.push_back({pose.time, values[i], pose.ease});
        made.seconds = pose.time;
    }
    return made;
}

/// A side rises and turns until it is edge on, where the other side takes over.
Clip turnAway(const Ref<Node>& side) {
    // The side stays opaque until 95% of the clip, 1.33 s of 1.4, and fades only when it is almost
    // edge on.
    return {.seconds = kTurnSeconds,
            .tracks = {{side, Property::Flip, {{0, 0}, {kTurnSeconds, 90, Ease::InSine}}},
                       {side, Property::Scale, {{0, 1}, {kTurnSeconds, kRaised, Ease::OutSine}}},
                       {side, Property::Opacity, {{kTurnSeconds * 0.95f, 1}, {kTurnSeconds, 0}}}}};
}

// The mirror of turnAway: it starts edge on and raised, where the other side stopped. The single
// opacity key makes the side visible from the first moment.
Clip turnIn(const Ref<Node>& side) {
    return {.seconds = kTurnSeconds,
            .tracks = {{side, Property::Flip, {{0, 90}, {kTurnSeconds, 0, Ease::OutSine}}},
                       {side, Property::Scale, {{0, kRaised}, {kTurnSeconds, 1, Ease::InSine}}},
                       {side, Property::Opacity, {{0, 1}}}}};
}

void addFlights(const CardView& card, std::size_t slot) {
    constexpr float kFanStep = 13;
    constexpr float kFanRadius = 270;
    // Runs from -3.5 for slot 0 to 3.5 for slot 7, so pile and fan are symmetrical about the mat's
    // centre.
    const float fromMiddle = static_cast<float>(slot) - (kSlots - 1) / 2.f;
    const Vec2 home = slotPosition(slot);
    const Vec2 pile = kMatCentre + Vec2{fromMiddle, -fromMiddle} * 1.5f;
    // Slot 0 turns by 45.5 degrees and slot 7 by -45.5.
    const float fanTurn = -fromMiddle * kFanStep;
    const Vec2 fan = kMatCentre + (direction(90 + fanTurn) - Vec2{0, 0.86f}) * kFanRadius;

    Animator& animator = *card.animator_back;
    // Neighbours spin in opposite directions, one full turn each, and so arrive upright for the
    // lift, which starts at turn 0.
    animator.addState(kGather, flight(card.body, {{0, home}, {kGatherSeconds, pile, slot % 2 ? 360.f : -360.f}}));
    animator.addState(
        kLift,
        flight(card.body, {{0, pile}, {0.5f, pile, 0, 1.3f}, {kLiftSeconds, fan, fanTurn, 1.2f, Ease::OutBack}}));
    animator.addState(kDeal,
                      flight(card.body, {{0, fan, fanTurn, 1.2f}, {kDealSeconds, home, 360, 1, Ease::OutCubic}}));
    animator.addState(
        kSettle,
        flight(card.body, {{0, home}, {kSettleSeconds / 2, home + Vec2{0, 8}, 0, 1.03f}, {kSettleSeconds, home}}));
}

}  // namespace

CardViews addCards(const Ref<Node>& parent) {
    CardViews cards;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        CardView& card = cards[slot];
        card.body = parent->add().at(slotPosition(slot));
        card.Card_Back =
            card.body->add<Sprite>("card_back").sized(kCardSize).named(fmt::format("Card{}_Back", slot + 1));
        // The front has no picture yet and is transparent; whoever flips the card must set its
        // sprite first.
        card.Card_Front =
            card.body->add<Sprite>().sized(kCardSize).named(fmt::format("Card{}_Front", slot + 1)).faded(0);

        card.animator_back = card.body->add<Animator>();
        addFlights(card, slot);
        card.animator_back->addState(kBackAway, turnAway(card.Card_Back));
        card.animator_back->addState(kBackReturn, turnIn(card.Card_Back));
        card.animator = card.body->add<Animator>();
        card.animator->addState(kFrontShow, turnIn(card.Card_Front));
        card.animator->addState(kFrontHide, turnAway(card.Card_Front));
    }
    return cards;
}

}  // namespace darov::cardopen
