/*
 * Keeps one set of card sprites per screen slot and reuses it for every hand. setCard parks them
 * hidden at the deck, deal or place brings them to a seat, the flips change their picture, and
 * showDie or setDie folds them. Callers name seats while the array is kept by slot, so access goes
 * through slotOf. deal and showDie animate; place and setDie apply the same kind of change at
 * once.
 */
#include "table/hand/cards.h"

#include <fmt/core.h>

#include "table/table.h"

namespace darov::table {
namespace {

constexpr float kDealSeconds = 0.2f;
constexpr float kDealtOwnScale = 0.835f;
constexpr float kFoldedBrightness = 0.5f;

}  // namespace

std::string cardFace(int card) {
    return isCard(card) ? fmt::format("card_{}", card) : cardBackName;
}

Cards::Cards(Table& owner) : TableFeature(owner) {
    for (auto& slot : userCard_) {
        for (Card& card : slot) {
            card = table.view.space->add<TableButton>().tagged("card");
            dress(card);
        }
    }
    setCard();
}

void Cards::dress(const Ref<Sprite>& card) const {
    if (my.card_back != 0) card->setCollection(fmt::format("CardBack{}", my.card_back));
}

// Index 0 takes the first position, the last of `count` the second, and anything between the
// middle. So card 1 lies at the second position while two are out and at the middle once there are
// three. Only the own slot with three cards has a table of its own.
Vec2 Cards::pointOf(int seat, int index, int count) const {
    if (count == 3 && slotOf(seat) == kOwnSlot) return kOwnThreeCardPosition[index];
    const auto& points = index == 0 ? firstCardPosition : index == count - 1 ? secondCardPosition : middleCardPosition;
    return points[slotOf(seat)];
}

Vec2 Cards::foldedPoint(int seat, int index) const {
    return firstCardPosition[slotOf(seat)] + Vec2{0.35f * static_cast<float>(index), 0};
}

void Cards::setCard() {
    // Comes before the reset, since a flip still running could set a picture or an angle on a card
    // already back in the deck.
    halt();
    for (int slot = 0; slot < kSeatCount; ++slot) {
        for (int index = 0; const Card& card : userCard_[slot]) {
            card.at(kDeckPosition).scaled(kCardScale).turned(180).faded(0).hidden();
            card.atDepth(depth::card(index)).named(fmt::format("card{}_{}", slot, index));
            card->setSprite(cardBackName);
            card->stopTweens();
            card->brightness = 1;
            card->touchable = false;
            ++index;
        }
    }
}

void Cards::deal(int seat, int index) {
    const auto glide = [this](CCAction action) { runAction(CCEaseOut::action(std::move(action), 2.5f)); };
    // The third card takes the right-hand place, so the second, dealt there as the last of two,
    // has to glide aside.
    if (index == 2) glide(CCMoveTo::action(of(seat)[1], pointOf(seat, 1, 3), kDealSeconds));

    const Card& card = of(seat)[index];
    card->show();
    runAction(CCRotateTo::action(card, 0.f, kDealSeconds));
    runAction(CCFadeIn::action(card, kDealSeconds));
    // The card being dealt counts as the last one out, hence a count of index + 1.
    glide(CCMoveTo::action(card, pointOf(seat, index, index + 1), kDealSeconds));
    if (seat == my.seat) glide(CCScaleTo::action(card, kDealtOwnScale, kDealSeconds));
    table.sound.playSound("sound_card");
}

void Cards::place(int seat, int index, int count, int face) {
    const Card& card = of(seat)[index];
    card.at(pointOf(seat, index, count)).turned(0).faded(1).scaled(seat == my.seat ? kOwnCardScale : kCardScale);
    card->setSprite(cardFace(face));
    card->show();
}

// Only the order in the array changes, not where the sprites lie. The names are swapped back so
// that each still tells its slot and index.
void Cards::swapFirstTwo(int seat) {
    auto& cards = userCard_[slotOf(seat)];
    std::swap(cards[0], cards[1]);
    std::swap(cards[0]->name, cards[1]->name);
}

void Cards::remove(int seat) {
    for (const Card& card : of(seat)) card->hide();
}

Sequence Cards::cardFliping(Card changeCard, std::string changeImgName) {
    table.sound.playSound("sound_cardFlip");
    co_await turnOver(changeCard, changeImgName, 0.15f);
}

Sequence Cards::cardFlipingFast(Card changeCard, std::string changeImgName) {
    return turnOver(changeCard, std::move(changeImgName), 0.05f);
}

// The picture changes at 90 degrees, when the card stands on its edge. The second half is started
// but not awaited: with a halfTime of 0.15 the sequence ends after 0.15 seconds and the card comes
// to rest after 0.3.
Sequence Cards::turnOver(Card card, std::string picture, float halfTime) {
    runAction(CCEaseIn::action(CCRotateTo::action(card, Vec3{0, 90, 0}, halfTime), 3));
    co_await wait(halfTime);
    card->setSprite(picture);
    runAction(CCEaseOut::action(CCRotateTo::action(card, Vec3{0}, halfTime), 3));
}

Sequence Cards::showDie(int seat) {
    const bool own = seat == my.seat;
    for (int index = 0; const Card& card : of(seat)) {
        runAction(CCEaseOut::action(CCMoveTo::action(card, foldedPoint(seat, index++), 0.4f), 5));
        if (own) runAction(CCEaseOut::action(CCScaleTo::action(card, kOwnCardScale, 0.4f), 3));
        card->brightness = kFoldedBrightness;
    }
    co_await wait(0.4);

    // From right to left, each flip starting 0.05 seconds after the last without waiting for it.
    // Hidden cards and those already showing their back are passed over.
    for (int index = 2; index >= 0; --index) {
        const Card& card = of(seat)[index];
        if (!card->visible || card->spriteName() == cardBackName) continue;
        run(cardFliping(card, cardBackName));
        co_await wait(0.05);
    }
}

void Cards::setDie(const User& player) {
    for (int index = 0; const Card& card : of(player.seat)) {
        // A hidden card stays hidden even if dieCardCount would include it; the count can only
        // take cards away.
        card->show(card->visible && index < player.dieCardCount);
        card->setSprite(cardBackName);
        card->brightness = kFoldedBrightness;
        card->position = foldedPoint(player.seat, index++);
    }
}

}  // namespace darov::table
