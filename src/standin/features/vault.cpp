/*
 * Handles requests 8010 and 8020, answering each with both balances after the move or with a bare
 * refusal code.
 */
#include "standin/features/vault.h"

namespace darov::standin {

Vault::Vault(Server& server) : Feature(server) {
    on(8010, &Vault::deposit);
    on(8020, &Vault::withdraw);
}

void Vault::deposit(const Request& request) {
    Account& player = account();
    const std::int64_t amount = request.number("asset").value_or(0);
    // The room left is found by subtraction, so a huge amount cannot overflow a sum. With a cap of
    // 100'000'000'000 and 99'999'999'000 stored, 1'000 fits and 1'001 is refused. The charge
    // stands last so that it runs only for an amount that fits.
    if (amount <= 0 || amount > vaultCap(player.grade) - player.vault || !charge(player.money, amount))
        return send(8012);
    credit(player.vault, amount);
    send(8011, balances());
}

void Vault::withdraw(const Request& request) {
    Account& player = account();
    const std::int64_t amount = request.number("asset").value_or(0);
    if (amount <= 0 || amount > kMostMoney - player.money || !charge(player.vault, amount)) return send(8022);
    credit(player.money, amount);
    send(8021, balances());
}

Fields Vault::balances() const {
    return {{"asset", account().money}, {"balance", account().vault}};
}

std::int64_t vaultCap(Grade grade) {
    return grade == Grade::Rvip ? 5'000'000'000'000 : grade == Grade::Vip ? 1'000'000'000'000 : 100'000'000'000;
}

}  // namespace darov::standin
