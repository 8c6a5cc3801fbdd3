#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Moves game money between the wallet and the vault.
class Vault : public Feature {
public:
    explicit Vault(Server& server);

private:
    void deposit(const Request& request);
    void withdraw(const Request& request);
    Fields balances() const;
};

std::int64_t vaultCap(Grade grade);

}  // namespace darov::standin
