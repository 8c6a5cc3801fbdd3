#pragma once

#include "account/settings/limit_views.h"
#include "account/settings/settings_view.h"

namespace darov::settings {

/// The daily-loss limit. A change is booked for the next day, and the server takes one a day.
class LossLimit {
public:
    LossLimit(const LimitPage& page, const Ref<Node>& popUps, Ref<MessagePopUp> message);

    void Success_DayLostMoney();
    void Fail_DayLostMoney();

private:
    void showLimitMoneyTime();
    void showDayLostMoney_PopUp();
    void TouchLimit_Money_setting(int choice) { temp_day_loss_money = choice; }
    void TouchLimit_Time_setting(int choice) { temp_day_loss_time = choice; }
    void Okay_DayLostMoney_PopUp();
    void showResult(std::string text);

    LimitPage page_;
    LossLimitView view_;
    Ref<MessagePopUp> message_;
    /// Indexes into kLossAmounts and kLossHours.
    int temp_day_loss_money = 0;
    int temp_day_loss_time = 0;
    /// A change has been sent and its answer has not come: the pop-up stays open meanwhile.
    bool isWaiting = false;
};

}  // namespace darov::settings
