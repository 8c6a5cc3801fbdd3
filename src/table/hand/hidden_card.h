#pragma once

#include "table/rules/seat_rules.h"
#include "table/table_feature.h"
#include "table/view/card_views.h"
#include "table/view/layout.h"

namespace darov::table {

/// Opens the player's last card, by a squeeze or by itself, and celebrates what it makes.
class HiddenCard : public TableFeature {
public:
    explicit HiddenCard(Table& owner);

    void beginHand() { madeHands_ = {}; }
    /// The player's last card has just been dealt to `place`. The one shown there is the card at `index`.
    void openSoon(int index, int place);
    /// Ends the squeeze, if there is one, by revealing the card.
    void removeHiddenCard();
    /// The first two cards of a three-card hand are celebrated without a sound.
    void showMadeAni(bool isFirstCardMade) { run(celebrate(isFirstCardMade)); }

    /// The squeeze is on screen.
    bool isShowHiddenCard() const { return isShowHiddenCard_; }
    /// The card has been dealt, and the player has not seen it yet.
    bool isCovered() const { return isCovered_; }
    /// A turn of the player's own that begins during the squeeze is not lengthened by the reveal.
    void ownTurnBegan() { alreadyShowHiddenCardNextBetting_ |= isShowHiddenCard_; }
    void hideMadeHand() const;
    void clear();

private:
    void announce();
    void coverCard() const;
    void showFace() const;
    void slideCoverOff();
    void fadeAllinMark(float opacity);
    std::array<Ref<Node>, 3> hint() const;
    const Ref<TableButton>& card() const;
    /// Puts the card that is opened where the player can see it, in place of the one dealt.
    void bringCard(Vec2 point, float scale) const;

    Sequence showHiddenCard();
    Sequence hiddenCardPushAni();
    void grabCover() const;
    void dragCover(Vec2 pixels);
    Sequence reveal();
    Sequence showAutoCardOpen();
    Sequence celebrate(bool isFirstCardMade);

    SqueezeView view_;
    MadeHands madeHands_;
    int index_ = 1;
    int place_ = 1;
    Vec2 restingPoint_ = secondCardPosition[kOwnSlot];
    Vec2 squeezePoint_ = kSqueezePosition;
    bool isShowHiddenCard_ = false;
    bool isCovered_ = false;
    bool alreadyShowHiddenCardNextBetting_ = false;
};

}  // namespace darov::table
