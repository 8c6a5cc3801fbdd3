#pragma once

#include "account/settings/limit_views.h"
#include "account/settings/settings_view.h"

namespace darov::settings {

/// The player's own ceiling on a month's real-money purchases.
class PurchaseLimit {
public:
    PurchaseLimit(const PurchasePage& page, const Ref<Node>& popUps, Ref<MessagePopUp> message);

    void SuccessMaxPurchase();
    void FailMaxPurchase() { view_.popUp->close(); }

private:
    void setMaxPurchase();
    void showSettingPurchaseMax_PopUp();
    void SettingPurchaseMax_OnChange();
    void okayBtn_PurchaseMax();
    void refuse(std::string reason);

    PurchasePage page_;
    PurchaseLimitView view_;
    Ref<MessagePopUp> message_;
};

}  // namespace darov::settings
