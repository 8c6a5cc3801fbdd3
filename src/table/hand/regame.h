#pragma once

#include "table/room/question.h"
#include "table/table_feature.h"
#include "table/view/show_views.h"

namespace darov::table {

/// After a draw: who is in the re-game, and the offer to buy into it.
class Regame : public TableFeature {
public:
    explicit Regame(Table& owner);

    void showDrawBanner();
    void hideDrawBanner();

    /// Once the table is clear: marks the seats, and asks the player if they have been made an offer.
    void offer();
    void showAnswer(const User& player, bool isJoin);
    void restoreMark(int seat);
    void declineOpenOffer();

private:
    void refuse(std::string reason);
    void answer(bool isJoin);
    void showUserRegameJoin(int seat, std::string_view picture);

    DrawBannerView banner_;
    Question joinPop_;
};

}  // namespace darov::table
