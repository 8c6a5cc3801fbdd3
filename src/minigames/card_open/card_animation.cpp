/*
 * Drives the eight cards through gathering, lifting, dealing, turning and settling. Clip ends
 * carry control onward: the end of the gather starts the sequence that lifts and deals, and the
 * end of one side's half turn starts the other side's. The owner hears of progress through EndGo,
 * dealt and EndCardReset. The events capture this, so the object must stay at one address while
 * they can fire.
 */
#include "minigames/card_open/card_animation.h"

#include "minigames/shared/keyframes.h"

namespace darov::cardopen {
namespace {

using namespace clip;

/// The top of the pile, which is the first slot's card, arrives last.
constexpr std::array<float, kSlots> kGatherSpeed{2.1f, 2.3f, 2.5f, 2.8f, 3, 3, 3, 3};
constexpr float kLiftSpeed = 2.5f;
constexpr float kDealSpeed = 5;
constexpr float kTurnSpeed = 8;
// At this speed the 1.4 s clip of the back lasts 0.014 s, so practically only the front's half is
// seen.
constexpr float kInstantSpeed = 100;
constexpr float kSettleSpeed = 2;

constexpr float kLowestDepth = 11;
constexpr float kHighestDepth = 18;

}  // namespace

CardAnimation::CardAnimation(const CardViews& cards) : cards_(cards) {
    for (const CardView& card : cards_) {
        const auto back = card.animator_back;
        const auto front = card.animator;
        back->addEvent(kBackAway, {kTurnSeconds, [front] { playAt(front, kFrontShow, kTurnSpeed); }});
        front->addEvent(kFrontHide, {kTurnSeconds, [back] { playAt(back, kBackReturn, kTurnSpeed); }});
        back->addEvent(kBackReturn, {kTurnSeconds, [back] { playAt(back, kSettle, kSettleSpeed); }});
    }
    // Each step is reported once, by the card that ends it last.
    cards_.front().animator_back->addEvent(kGather, {kGatherSeconds, [this] { run(EndGather_Card()); }});
    // Slot 7 leaves last and the deal has one speed for the whole row, so its landing ends the
    // deal.
    cards_.back().animator_back->addEvent(kDeal, {kDealSeconds, [this] { fire(EndGo); }});
    cards_.back().animator_back->addEvent(kSettle, {kSettleSeconds, [this] { fire(EndCardReset); }});
    stack();
}

void CardAnimation::stack() {
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        cards_[slot].body->depth = kHighestDepth - static_cast<float>(slot);
}

void CardAnimation::Gather_Cards() {
    audio_.play("whoosh");
    for (std::size_t slot = 0; slot < kSlots; ++slot) playAt(cards_[slot].animator_back, kGather, kGatherSpeed[slot]);
}

Sequence CardAnimation::EndGather_Card() {
    co_await wait(0.1);
    for (const CardView& card : cards_) playAt(card.animator_back, kLift, kLiftSpeed);
    co_await wait(0.1);
    co_await SendCard();
}

Sequence CardAnimation::SendCard() {
    co_await wait(0.5);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        playAt(cards_[slot].animator_back, kDeal, kDealSpeed);
        if (slot % 2 == 0) audio_.play("sound_card");
        co_await wait(0.02);
        // A later card flies over the earlier ones: slot 0 goes to depth 11, slot 7 to 18. stack()
        // turns this round again after the landing.
        cards_[slot].body->depth = kLowestDepth + static_cast<float>(slot);
    }
    // The last deal began 0.02 s ago and takes 2 / 5 = 0.4 s, so dealt comes about 0.12 s after
    // EndGo.
    co_await wait(0.5);
    stack();
    fire(dealt);
}

void CardAnimation::Flip(std::size_t slot) {
    playAt(cards_[slot].animator_back, kBackAway, kTurnSpeed);
}

void CardAnimation::Flip_Other(std::size_t slot) {
    playAt(cards_[slot].animator_back, kBackAway, kInstantSpeed);
}

void CardAnimation::ResetCardFront() {
    for (const CardView& card : cards_) playAt(card.animator, kFrontHide, kTurnSpeed);
}

void CardAnimation::rest() {
    // Sequences stop first, or one still waiting would start clips on cards already put back.
    stopAll();
    stack();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const CardView& card = cards_[slot];
        card.animator->stop();
        card.animator_back->stop();
        card.body.at(slotPosition(slot)).turned(0).scaled(1);
        card.Card_Back.turned(0).scaled(1).faded(1);
        card.Card_Front.faded(0);
    }
}

}  // namespace darov::cardopen
