#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace darov {
struct User;
}

namespace darov::my_room {

/// The vault's field counts in 만.
inline constexpr std::int64_t kVaultUnit = 10'000;

struct VaultFunds {
    static VaultFunds of(const User& user);

    std::int64_t asset = 0;
    std::int64_t balance = 0;
    /// The cap of the player's grade; 0 for a grade that is not known.
    std::int64_t limit_money = 0;

    /// What the wallet holds and the cap leaves room for, in whole 만.
    std::int64_t mostToDeposit() const;
    /// Why nothing can be typed; empty when something can.
    std::string_view refusal(bool deposit) const;
    /// What the field shows for a typed text: never more than can be moved.
    std::string corrected(std::string_view typed, bool deposit) const;
};

}  // namespace darov::my_room
