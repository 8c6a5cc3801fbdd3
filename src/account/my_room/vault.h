/*
 * Binds the vault tab's controls to the server's replies. Taps lead to a question and then a
 * request; the overridden methods take the answer and release the lock held in the shared Room.
 */
#pragma once

#include "account/my_room/room.h"
#include "account/my_room/vault_view.h"
#include "core/screens/my_room_screen.h"
#include "core/sound/sound.h"
#include "platform/host/behaviour.h"

namespace darov::my_room {

/// Moves game money between the wallet and the vault.
class Vault : public Behaviour, public VaultScreen {
public:
    // Builds its own view under the page and starts in deposit mode.
    Vault(Room& room, const Ref<Node>& page);

    /// When its tab is opened.
    void showBank();

private:
    void Click_Deposit() { chooseMode(true); }
    void Click_Withdraw() { chooseMode(false); }
    void chooseMode(bool deposit);
    void setMode(bool deposit);
    void CheckMoneyAndTouch();
    void TextByKeyboard();

    void Touch_Deposit() { askForTypedAmount(); }
    void Touch_Withdaw() { askForTypedAmount(); }
    void askForTypedAmount();
    void Touch_Deposit_Max();
    void Touch_Withdaw_Max();
    void ask(std::int64_t amount, const std::string& amountText);
    void Click_Okay_Btn();
    Sequence DepositBG_Blink();

    // One handler serves both replies, as isdeposit still tells the direction.
    void SuccessDeposit() override { showResult(); }
    void SuccessWithdaw() override { showResult(); }
    // Releases the lock alone, leaving figures, field and effects untouched.
    void changeCanout() override { room_.canOut = true; }
    void showResult();

    // Shared with the other features of the room and not owned, so it has to outlive the vault.
    Room& room_;
    VaultView view_;
    EffectPlayer sounds_;
    bool isdeposit = true;
    /// The amount that the open question is about.
    std::int64_t send_money = 0;
};

}  // namespace darov::my_room
