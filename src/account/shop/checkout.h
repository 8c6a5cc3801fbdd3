/*
 * Takes the taps on the shop's fixed wares. Card backs, avatars and VIP passes share the path
 * through choose, which receives the ware as a Goods value.
 */
#pragma once

#include "account/shop/shop_floor.h"
#include "platform/host/behaviour.h"

namespace darov {

/// Buying from the shelves: the tap, the question and the order.
class Checkout : public Behaviour {
public:
    explicit Checkout(ShopFloor& shop);

private:
    void PurchaseDia(const Goods& pack);
    void PurchaseSpecial();
    void PurchaseCard(const Goods& cardBack) { choose(cardBack); }
    void PurchaseProfile(const Goods& avatar) { choose(avatar); }
    void PurchaseVip() { choose(passGoods(Pass::Vip, false)); }
    // The event flag makes passGoods ask 160 diamonds instead of 200.
    void PurchaseVip_Event() { choose(passGoods(Pass::Vip, true)); }
    void PurchaseRVip() { chooseRvip(false); }
    void PurchaseRVip_Event() { chooseRvip(true); }

    void choose(const Goods& goods);
    void chooseRvip(bool atEventPrice);
    void askWithinCaps(const Goods& goods);
    void ShowPurchasePopUp(const Goods& goods);

    void ClickOkay_Btn();
    void ClosePurchasePopUp();
    void CloseTwoButtonPopUp();

    Sequence countDownChance();

    // Only referenced, so the floor must outlive this object, as ShopManager's member order
    // ensures.
    ShopFloor& shop_;
    Goods chosen_;
};

}  // namespace darov
