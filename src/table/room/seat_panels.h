#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// Who sits where: the players' panels, their coming and going, and the marks that say they are waiting or choosing.
class SeatPanels : public TableFeature {
public:
    explicit SeatPanels(Table& owner);

    void userIn(int seat);
    /// The player is still seated during the call.
    void userOut(int seat);
    int getUserCount() const { return static_cast<int>(room.users.taken().size()); }

    void showPanel(const User& player);
    void hidePanel(int seat);
    void showMoney(const User& player) const;
    void showMedal(const User& player) const;
    void showKickReserveSprite(int seat) const;
    void setWaiting(int seat, bool waiting);

    /// Gives every other player in the hand the bubble that says they are choosing cards, or already have.
    void showCardSelectMark() const;
    void showChoosing(const User& player) const;
    void changeCardSelectMark(int seat);

private:
    void requestUserInfo(int slot) const;
    Sequence getProfile(int seat, std::string id, int avatar);
    Sequence showWaitingText();

    SequenceHandle sandWatches_;
};

}  // namespace darov::table
