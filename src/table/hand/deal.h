#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Starts a hand and deals its cards.
class Deal : public TableFeature {
public:
    using TableFeature::TableFeature;

    void gamestart();
    /// The first cards, or the last one once the first round is over.
    void getCard();
    /// The first cards are still on their way.
    bool isDealing() const { return isDealing_ && firstDeal_.running(); }

private:
    void beginRound();
    Sequence dealFirstCards();
    Sequence collectSeedMoney();
    /// One card to each player, beginning with the first bettor.
    Sequence dealRound(int index, bool isLast = false);
    void dealtOwnCard(int index, bool isLast);
    Sequence openTwoCardHand();
    Sequence openThreeCardHand();
    Sequence openRegame();
    Sequence dealLastCard();

    SequenceHandle firstDeal_;
    bool isDealing_ = false;
};

}  // namespace darov::table
