#pragma once

#include "table/table_feature.h"
#include "table/view/layout.h"

namespace darov::table {

inline constexpr char cardBackName[] = "card_back";

/// The picture of a card's face; of its back if there is no such card.
std::string cardFace(int card);

/// The fifteen cards, made once. Each flies from the deck to its seat and stays there for the hand.
class Cards : public TableFeature {
public:
    using Card = Ref<TableButton>;

    explicit Cards(Table& owner);

    /// From left to right. Those not dealt yet are hidden.
    const std::array<Card, 3>& of(int seat) const { return userCard_[slotOf(seat)]; }
    /// Where a seat's card lies while `count` of them are out.
    Vec2 pointOf(int seat, int index, int count) const;
    /// Gives a picture the back that the player has chosen.
    void dress(const Ref<Sprite>& card) const;

    /// Puts them all back into the deck.
    void setCard();
    void deal(int seat, int index);
    /// Lays a card down at once. A `face` of 0 leaves it face down.
    void place(int seat, int index, int count, int face);
    void swapFirstTwo(int seat);
    void remove(int seat);

    Sequence cardFliping(Card changeCard, std::string changeImgName);
    /// Silent, and three times as fast.
    Sequence cardFlipingFast(Card changeCard, std::string changeImgName);
    void flip(const Card& card, int face) { run(cardFliping(card, cardFace(face))); }

    /// Pushes a seat's cards together, darkens them and turns them over.
    Sequence showDie(int seat);
    /// The same at once.
    void setDie(const User& player);

private:
    Sequence turnOver(Card card, std::string picture, float halfTime);
    Vec2 foldedPoint(int seat, int index) const;

    PerSlot<std::array<Card, 3>> userCard_;
};

}  // namespace darov::table
