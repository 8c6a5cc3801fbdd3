/*
 * Lets the player type a monthly limit, checks it and sends it; after a success the pop-up stays
 * shut for the rest of the day. The typed text is the only staged value: it is reformatted during
 * typing and parsed again on OK. SuccessMaxPurchase refreshes the page from User, so User must be
 * up to date by then, while a failure just closes the pop-up.
 */
#include "account/settings/purchase_limit.h"

#include "account/click_to_close.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/day_mark.h"
#include "core/state/user.h"

namespace darov::settings {
namespace {

constexpr DayMark kChangedOn{"change_PurchaseMax"};
constexpr Vec2 kAboveKeyboard{0, 100};

}  // namespace

PurchaseLimit::PurchaseLimit(const PurchasePage& page, const Ref<Node>& popUps, Ref<MessagePopUp> message)
    : page_(page), view_(buildPurchaseLimitView(popUps)), message_(std::move(message)) {
    page_.change.onTap(BIND(showSettingPurchaseMax_PopUp));
    view_.input->onChange = [this] { SettingPurchaseMax_OnChange(); };
    view_.input->onFocus = [this](bool focused) { view_.popUp->moveTo(focused ? kAboveKeyboard : Vec2{0}, 0.1f); };
    view_.ok.onTap(BIND(okayBtn_PurchaseMax));
    clickToClose(view_.popUp, "closeSettingPurchaseMax_PopUp");
    setMaxPurchase();
}

void PurchaseLimit::setMaxPurchase() {
    const User& user = User::Instance();
    page_.limit->setText(wonText(user.max_purchase));
    // Widened before the subtraction, so that it is done in 64 bits. A limit of 300,000 with
    // 120,000 spent leaves 180,000.
    page_.remaining->setText(wonText(std::int64_t{user.max_purchase} - user.month_cash));
}

void PurchaseLimit::showSettingPurchaseMax_PopUp() {
    playButtonSound();
    if (kChangedOn.isToday())
        return message_->show("구매한도 재설정 횟수 초과", "구매한도 변경은 1일 1회만 가능합니다.");
    view_.input->setText("");
    isWaiting = false;
    view_.popUp->open();
}

// purchaseLimitIn must be able to read what wonText writes, as OK parses this reformatted text.
// Text that gives no limit stays as typed.
void PurchaseLimit::SettingPurchaseMax_OnChange() {
    if (const auto limit = purchaseLimitIn(view_.input->text())) view_.input->setText(wonText(*limit));
}

void PurchaseLimit::okayBtn_PurchaseMax() {
    if (isWaiting) return;
    playButtonSound();
    if (view_.input->text().empty()) return;
    const auto limit = purchaseLimitIn(view_.input->text());
    if (!limit) return refuse("숫자만 입력 가능합니다.");
    if (*limit < User::Instance().month_cash)
        return refuse("현재 결제한 금액 이하로\n구매한도를 설정하는 건 불가능합니다.");
    // Set only when a request really goes out, so a refused entry never counts as waiting.
    isWaiting = true;
    send(MakeCode::SendMaxPurchase(std::to_string(*limit)));
}

void PurchaseLimit::refuse(std::string reason) {
    view_.popUp->setIn(false);
    message_->show("구매한도 오류", std::move(reason));
}

void PurchaseLimit::SuccessMaxPurchase() {
    setMaxPurchase();
    // Marked only on success, so a failed request does not use up the day.
    kChangedOn.setToday();
    closeAnswered();
}

void PurchaseLimit::closeAnswered() {
    isWaiting = false;
    view_.popUp->close();
}

}  // namespace darov::settings
