/*
 * Works out what may move between wallet and vault from a snapshot of three amounts, without
 * changing any state.
 */
#include "account/my_room/vault_rules.h"

#include "account/amount_input.h"
#include "core/state/money.h"
#include "core/state/user.h"
#include "core/text/money_text.h"

namespace darov::my_room {
namespace {

std::int64_t getLimitMoney(const User& user) {
    if (user.user_grade == kGradeNormal) return user.bank_deposit_normal;
    if (user.user_grade == kGradeVip) return user.bank_deposit_vip;
    // A cap of 0 rules out deposits but leaves withdrawals possible.
    return user.user_grade == kGradeRvip ? user.bank_deposit_rvip : 0;
}

}  // namespace

VaultFunds VaultFunds::of(const User& user) {
    return {user.asset, user.balance, getLimitMoney(user)};
}

std::int64_t VaultFunds::mostToDeposit() const {
    // With 25,500 in the wallet and room for 30,000, this gives 25,500 and then 20,000. A balance
    // above the cap makes the difference negative, which is raised to 0.
    const std::int64_t most = std::min(asset, saturatingSubtract(limit_money, balance));
    return std::max<std::int64_t>(most, 0) / kVaultUnit * kVaultUnit;
}

std::string_view VaultFunds::refusal(bool deposit) const {
    if (!deposit) return balance > 0 ? "" : "금고잔액 부족";
    if (asset < kVaultUnit) return "보유금액 부족";
    return mostToDeposit() > 0 ? "" : "입금 한도 초과";
}

std::string VaultFunds::corrected(std::string_view typed, bool deposit) const {
    const auto units = numberIn(typed);
    if (!units || !refusal(deposit).empty()) return "";
    // Compared in units: 99 typed against 20,000 becomes 2.
    return convertHangul_Bank(std::min(*units, (deposit ? mostToDeposit() : balance) / kVaultUnit));
}

}  // namespace darov::my_room
