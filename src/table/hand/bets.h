#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Shows each bet that the server announces.
class Bets : public TableFeature {
public:
    using TableFeature::TableFeature;

    void beginHand();
    void showBetting(User& bettor, std::int64_t betMoney);
    /// Puts up a seat's label and marks as they were, without a sound.
    void restore(const User& player) const;
    /// Takes the labels away, but for those of all-in players in a running hand.
    void removeBettingSprite();

private:
    void showOwnBet();
    void warnOfLegalCap();
    void markSideBets(const User& bettor);
    Sequence showBettingSprite(Ref<Sprite> label, std::string restingPicture);
    Sequence showDie(int seat);
    Sequence shrinkAway(Ref<Sprite> label);

    /// Each warning is given once: the first a deal, the second a hand with its re-games.
    bool isShowOverBetting_ = false;
    bool isGovermentPopUp_ = false;
};

}  // namespace darov::table
