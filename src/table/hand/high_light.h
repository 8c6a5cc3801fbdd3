#pragma once

#include "table/table_feature.h"
#include "table/view/show_views.h"

namespace darov::table {

/// The glow around a big pot, and the spotlights of a re-game.
class HighLight : public TableFeature {
public:
    explicit HighLight(Table& owner);

    /// Starts the glow if the pot deserves it.
    void showMoneyHighLight();
    bool isMoneyHighLight() const { return view_.highLightPTC->visible; }

    /// Darkens the table and lights the players one by one, or all at once when a table is being restored.
    Sequence showHighLight(bool isSetScreen);
    void setLit(int seat, bool lit) const;
    void removeHighLight() const;

private:
    HighLightView view_;
};

}  // namespace darov::table
