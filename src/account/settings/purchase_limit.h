#pragma once

#include "account/settings/limit_views.h"
#include "account/settings/settings_view.h"

namespace darov::settings {

/// The player's own ceiling on a month's real-money purchases.
class PurchaseLimit {
public:
    PurchaseLimit(const PurchasePage& page, const Ref<Node>& popUps, Ref<MessagePopUp> message);

    void SuccessMaxPurchase();
    void FailMaxPurchase() { closeAnswered(); }

private:
    void setMaxPurchase();
    void showSettingPurchaseMax_PopUp();
    void SettingPurchaseMax_OnChange();
    void okayBtn_PurchaseMax();
    void refuse(std::string reason);
    void closeAnswered();

    PurchasePage page_;
    PurchaseLimitView view_;
    Ref<MessagePopUp> message_;
    /// A limit has been sent and its answer has not come: the pop-up stays open meanwhile.
    bool isWaiting = false;
};

}  // namespace darov::settings
