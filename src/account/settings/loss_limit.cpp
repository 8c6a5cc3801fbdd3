/*
 * Runs the daily-loss section: it shows the limit in force and the booked one, stages a choice in
 * the pop-up and sends it. The toggles only change two indexes; OK turns them into an amount and a
 * number of hours. The answer comes back through Success_DayLostMoney or Fail_DayLostMoney, which
 * both end in showResult. The page reads its figures from User, so User must hold the new booking
 * before the success method runs.
 */
#include "account/settings/loss_limit.h"

#include <utility>

#include "account/click_to_close.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"

namespace darov::settings {
namespace {

/// A change has been accepted on this device.
constexpr prefs::Flag kEverChanged{"limit_first", false};

// The order of the cases matters. While the flag is off, 0 and 0 mean that nothing is booked; once
// it is on, the same zeros are a real choice and go on to the later cases. A booking equal to the
// limit in force reads as keeping it.
std::string reservationText(const User& user) {
    const std::int64_t amount = user.daylostmoney_reservation;
    const std::int64_t hours = user.daylostmoney_time_reservation;
    if (!kEverChanged.on() && amount == 0 && hours == 0) return "예약 설정 없음";
    if (amount == user.daylostmoney && hours == user.daylostmoney_time) return "현재 설정 유지";
    return lossAmountText(amount) + " / " + lossHoursText(hours);
}

}  // namespace

LossLimit::LossLimit(const LimitPage& page, const Ref<Node>& popUps, Ref<MessagePopUp> message)
    : page_(page), view_(buildLossLimitView(popUps)), message_(std::move(message)) {
    page_.changeLossLimit.onTap(BIND(showDayLostMoney_PopUp));
    for (int choice = 0; choice < kLossChoiceCount; ++choice) {
        view_.amounts[choice].onTap(BIND(TouchLimit_Money_setting, choice));
        view_.hours[choice].onTap(BIND(TouchLimit_Time_setting, choice));
    }
    view_.ok.onTap(BIND(Okay_DayLostMoney_PopUp));
    clickToClose(view_.popUp, "closeDayLostMoney_PopUp");
    showLimitMoneyTime();
}

void LossLimit::showLimitMoneyTime() {
    const User& user = User::Instance();
    page_.lossAmount->setText(lossAmountText(user.daylostmoney));
    page_.lossHours->setText(lossHoursText(user.daylostmoney_time));
    page_.lossReservation->setText(reservationText(user));
}

void LossLimit::showDayLostMoney_PopUp() {
    playButtonSound();
    const User& user = User::Instance();
    // Once a change has been accepted, the pop-up opens on the booked values and not on those in
    // force.
    const bool booked = kEverChanged.on();
    temp_day_loss_money = choiceOf(kLossAmounts, booked ? user.daylostmoney_reservation : user.daylostmoney);
    temp_day_loss_time = choiceOf(kLossHours, booked ? user.daylostmoney_time_reservation : user.daylostmoney_time);
    view_.amounts[temp_day_loss_money]->setOn(true);
    view_.hours[temp_day_loss_time]->setOn(true);
    isWaiting = false;
    view_.popUp->open();
}

void LossLimit::Okay_DayLostMoney_PopUp() {
    // The server takes one change a day, so a second would be answered with a refusal.
    if (std::exchange(isWaiting, true)) return;
    playButtonSound();
    std::int64_t amount = kLossAmounts[temp_day_loss_money];
    std::int64_t hours = kLossHours[temp_day_loss_time];
    // One zero clears both: an amount chosen with 0 hours is sent as 0 and 0.
    if (amount == 0 || hours == 0) amount = hours = 0;
    send(MakeCode::SendDayLostMoney(std::to_string(amount), std::to_string(hours)));
}

void LossLimit::Success_DayLostMoney() {
    // Must come before the refresh, since reservationText reads this flag.
    kEverChanged.set(true);
    showLimitMoneyTime();
    showResult("일일 한도 설정이 변경되었습니다.\n설정값은 0시 이후 적용됩니다.");
}

void LossLimit::Fail_DayLostMoney() {
    showResult("일일 한도 설정은 하루 1회만 가능합니다.");
}

void LossLimit::showResult(std::string text) {
    isWaiting = false;
    view_.popUp->setIn(false);
    message_->show("일일 손실한도 재설정", std::move(text));
}

}  // namespace darov::settings
