#pragma once

#include "table/room/question.h"
#include "table/table_feature.h"

namespace darov::table {

/// Proposing to vote a player out, and voting on somebody else's proposal.
class KickVote : public TableFeature {
public:
    explicit KickVote(Table& owner);

    /// Slides the chooser away, returning false when it was not open; hideChooser() takes it away at once.
    bool removeKickopup();
    void hideChooser();

    void showKickAgreePopup(const User& accused);
    void removeKickAgreePopup() { vote_.close(); }

private:
    void toggleChooser();
    void showKickPopUp();
    void showKickList();
    void showList(bool shown) const;
    void select(int row);
    void propose();

    KickChooserView view_;
    Question vote_;
    bool isShowKickPopup_ = false;
    int kickSelectedUserSeat_ = kNoSeat;
    std::array<int, 4> kickListRealSeat_{};
};

}  // namespace darov::table
