#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Draws the whole table from the server's description of it: on entering, and after a pause.
class Snapshot : public TableFeature {
public:
    using TableFeature::TableFeature;

    /// Whatever was being shown ends here.
    void setRoomState();

private:
    void showSigns() const;
    void showPot() const;
    void showSeat(const User& player) const;
    void restoreHand();
    void showCards(const User& player) const;
    void resumeTurn();
};

}  // namespace darov::table
