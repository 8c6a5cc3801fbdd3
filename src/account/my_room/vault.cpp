/*
 * Carries a transfer from a tap to the server's reply. A typed or maximum amount is checked
 * against the current funds, staged in send_money and put to the player as a question; accepting
 * it sends the request and clears the room's canOut. The reply comes back through the VaultScreen
 * methods, which set canOut again. The direction is held in isdeposit, and setMode() keeps the
 * field and the view in step with it.
 */
#include "account/my_room/vault.h"

#include "account/click_to_close.h"
#include "account/my_room/vault_rules.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/money.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "platform/host/text.h"

namespace darov::my_room {
namespace {

// Taken anew at each call, so that checks follow the balance as it stands now and not as it was
// when the tab opened.
VaultFunds funds() {
    return VaultFunds::of(User::Instance());
}

/// In whole 만; less than one of them is spelt out, since it would otherwise show no figure.
std::string balanceText() {
    const std::int64_t balance = User::Instance().balance;
    return balance < kVaultUnit ? convertHangul(balance) : convertHangulSimple(balance);
}

}  // namespace

Vault::Vault(Room& room, const Ref<Node>& page) : room_(room), view_(buildVaultView(page, room.popUps)) {
    // Replies to vault requests find this object through the pointer, so it must stay alive while
    // they can arrive.
    ParseCode::Instance().myroomVault = this;
    view_.deposit.toggle.onTap(BIND(Click_Deposit));
    view_.deposit.typed.onTap(BIND(Touch_Deposit));
    view_.deposit.maximum.onTap(BIND(Touch_Deposit_Max));
    view_.withdraw.toggle.onTap(BIND(Click_Withdraw));
    view_.withdraw.typed.onTap(BIND(Touch_Withdaw));
    view_.withdraw.maximum.onTap(BIND(Touch_Withdaw_Max));
    view_.deposit_input->onChange = [this] { TextByKeyboard(); };
    // The flag is ignored because CheckMoneyAndTouch() asks the host which input has the focus.
    view_.deposit_input->onFocus = [this](bool) { CheckMoneyAndTouch(); };
    view_.question->ok.onTap(BIND(Click_Okay_Btn));
    clickToClose(view_.question, "CloseBankPopUp");
    clickToClose(view_.message, "CloseOneButtonPopUp");
    setMode(true);
}

void Vault::showBank() {
    view_.balance->setText(balanceText());
    view_.cap->setText(convertHangulSimple(funds().limit_money));
    Darov& darov = Darov::Instance();
    // Both flags are one-time requests from elsewhere and are reset as they are read, so the next
    // opening keeps the mode last used. Iswithdraw is left alone when goBank is not set.
    if (std::exchange(darov.goBank, false)) setMode(!std::exchange(darov.Iswithdraw, false));
    CheckMoneyAndTouch();
}

void Vault::chooseMode(bool deposit) {
    playButtonSound();
    setMode(deposit);
}

void Vault::setMode(bool deposit) {
    isdeposit = deposit;
    // Stopped before showMode() hides the outline; a running blink could otherwise show it again.
    stop("blink");
    // An amount typed for one direction may exceed what the other allows.
    view_.deposit_input->setText("");
    view_.showMode(deposit);
    CheckMoneyAndTouch();
}

void Vault::CheckMoneyAndTouch() {
    const std::string_view refusal = funds().refusal(isdeposit);
    const auto& input = view_.deposit_input;
    // The invitation gives way as soon as the field has the focus, even before anything is typed.
    const bool idle = input->text().empty() && host().input().focused() != input;
    input->interactive = refusal.empty();
    view_.touch_text_Label->show(idle && refusal.empty());
    view_.touch_text_Label2->setText(std::string(refusal));
    view_.touch_text_Label2->show(!refusal.empty());
}

void Vault::TextByKeyboard() {
    view_.deposit_input->setText(funds().corrected(view_.deposit_input->text(), isdeposit));
}

void Vault::askForTypedAmount() {
    playButtonSound();
    // Corrected once more, since the funds may have changed after the last keystroke.
    TextByKeyboard();
    const std::string typed = view_.deposit_input->text();
    // The field counts in 만, so 5 becomes 50,000; no number becomes 0 and leads to the blink.
    const std::int64_t amount = saturatingMultiply(numberIn(typed).value_or(0), kVaultUnit);
    // Drops an empty 만 part from the question: "3억 0000만" is asked as "3억".
    if (amount > 0) return ask(amount, replaceAll(typed, " 0000만", ""));
    restart("blink", DepositBG_Blink());
}

Sequence Vault::DepositBG_Blink() {
    // Two flashes of half a second with equal gaps, ending hidden.
    for (const bool shown : {true, false, true, false}) {
        view_.Blink_Sprite->show(shown);
        co_await wait(0.5);
    }
}

void Vault::Touch_Deposit_Max() {
    playButtonSound();
    const VaultFunds now = funds();
    // Both checks come before ask(), so at least one whole 만 can be moved by the time the question
    // opens.
    if (saturatingSubtract(now.limit_money, now.balance) < kVaultUnit)
        return view_.message->show("한도 금액 초과", "한도 금액 이상을 입금할 수 없습니다.");
    if (now.asset < kVaultUnit) return view_.message->show("보유 금액 부족", "보유 금액이 부족합니다.");
    ask(now.mostToDeposit(), convertHangulSimple(now.mostToDeposit()));
}

void Vault::Touch_Withdaw_Max() {
    playButtonSound();
    if (funds().balance < 1) return view_.message->show("잔액 부족", "금고 잔액이 없습니다.");
    // The whole balance goes out, with any remainder below one 만. Of 123,456, typing could move
    // 120,000 at most.
    ask(funds().balance, balanceText());
}

void Vault::ask(std::int64_t amount, const std::string& amountText) {
    send_money = amount;
    view_.question->show(isdeposit ? "입금하기" : "출금하기",
                         amountText + (isdeposit ? "을 입금하시겠습니까?" : "을 출금하시겠습니까?"));
}

void Vault::Click_Okay_Btn() {
    // Exchanging the flag lets one request through. A second tap before the reply finds it false
    // and just closes the question.
    if (std::exchange(room_.canOut, false))
        send(isdeposit ? MakeCode::RequestDeposit(send_money) : MakeCode::RequestWithdrawn(send_money));
    playButtonSound();
    view_.question->close();
}

// User must already hold the new figures when this runs, because the balance is read from there.
void Vault::showResult() {
    room_.canOut = true;
    room_.wallet->refresh();
    view_.balance->setText(balanceText());
    view_.deposit_input->setText("");
    CheckMoneyAndTouch();

    // Set back to 0 first; a wheel left at its end angle would have no distance to turn the next
    // time.
    view_.wheel.turned(0)->turnTo({0, 0, isdeposit ? -360 : 360}, 0.9f, Ease::OutCubic);
    view_.coins->play();
    sounds_.play("coin_shower");
}

}  // namespace darov::my_room
