#pragma once

#include "account/shop/shop_floor.h"
#include "core/state/rows.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The tab of offers that the server limits in number and time.
class LimitedOffers : public Behaviour {
public:
    explicit LimitedOffers(ShopFloor& shop);

    /// Fills the slots from the server's list. Those that the first list leaves empty are gone for this visit.
    void setLimit();

private:
    struct Slot {
        OfferCard card;
        ShopLimitData offer;
        bool filled = false;
        /// Its time has not run out.
        bool limit_possible = false;
        SequenceHandle countdown;
    };

    void onResume() override { setLimit(); }

    void fill(Slot& slot, const ShopLimitData& offer);
    Sequence SetTimeRemain_Limit(Slot* slot);

    void Show_Purchase_Limit(std::size_t index);
    void OkayPurchase_Limit_PopUp();
    void ClosePurchase_Limit_PopUp();

    ShopFloor& shop_;
    std::array<Slot, kOfferSlots> slots_;
    /// The index of the slot that the pop-up asks about.
    std::size_t purchaseState_limit = 0;
};

}  // namespace darov
