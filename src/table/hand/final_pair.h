#pragma once

#include "table/table_feature.h"
#include "table/view/card_views.h"

namespace darov::table {

/// The three-card game's last choice: which two cards are played.
class FinalPair : public TableFeature {
public:
    explicit FinalPair(Table& owner);

    void showAfter(float delay, float remainTime);
    /// Plays the default pair when `remainTime` has run out.
    void showResultCardSelect(float remainTime);
    bool isOpen() const { return view_.popUp->visible; }
    /// Closes it without choosing.
    void clear();

private:
    void fillPanels(int best) const;
    Sequence chooseWhenTimeIsUp(int pair, float remainTime);
    void choose(int pair);

    FinalPairView view_;
};

}  // namespace darov::table
