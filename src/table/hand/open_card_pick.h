#pragma once

#include "table/table_feature.h"
#include "table/view/card_views.h"

namespace darov::table {

/// The three-card game's first choice: which of the first two cards everybody gets to see.
class OpenCardPick : public TableFeature {
public:
    explicit OpenCardPick(Table& owner);

    void showFirstCardSelect();
    /// Everybody has chosen: turns the open cards up and begins the betting.
    void setOtherOpenCard() { run(turnUpOpenCards()); }
    /// Ends a pick that is still open without choosing, and returns the cards to their places.
    Sequence putCardsBack();
    void clear();

private:
    Sequence choose();
    void pick(int index);
    Sequence setOpenCard();
    Sequence turnUpOpenCards();
    void putOpenCardFirst();

    ChoiceView view_;
    SequenceHandle settling_;
};

}  // namespace darov::table
