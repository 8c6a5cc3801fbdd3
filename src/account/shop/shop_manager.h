#pragma once

#include "account/shop/checkout.h"
#include "account/shop/limited_offers.h"
#include "core/screens/purchase_screen.h"
#include "core/screens/shop_screen.h"
#include "core/ui/menu_scene.h"

namespace darov {

/// The shop: its tabs, the ways out, the rewarded offers and what the server answers to a purchase.
class ShopManager : public MenuScene, public ShopScreen, public PurchaseScreen {
public:
    ShopManager();

    void SuccessPurchase() override;
    void Fail_9012() override;
    void Fail_9013() override;
    void Fail_9014() override;
    void Fail_9015() override;
    void SuccessTnkPoint() override;
    void FailTnkPoint() override;

private:
    void start() override;
    void onBackWithoutPopUp() override;

    void announceFirstPurchase();
    void openFirstTab();
    void select(ShopTab tab);
    void ClickBack();

    void ShowFreeMoneyOffers();
    void CheckTnkPoint(int points);

    void refuse(const ShopMessage& reason);
    void CloseOneButtonPopUp();

    ShopFloor shop_;
    Checkout checkout_{shop_};
    LimitedOffers offers_{shop_};
    EffectPlayer sounds_;
    /// The back key is served.
    bool isUpdate = false;
};

}  // namespace darov
