#pragma once

#include <cstdint>

#include "slot/hit_info.h"

namespace darov::Rotaval {

struct BalanceInfo {
    int amount;
    /// None for the cost of a round.
    const HitInfo* hitInfo;
};

/// The nearest int, so that the machine's sums never wrap.
int saturated(std::int64_t amount);

/// The machine's own books. Nothing of them reaches the server.
class GameInfo {
public:
    explicit GameInfo(Spindrel& slot) : slot_(slot) {}

    int roundCost() const;

    void OnStartRound();
    /// Charges the round's cost, in every mode.
    void OnStartSpin();
    void OnRoundComplete();
    void AddBalance(int amount, const HitInfo* info = nullptr);
    void AddHit();

    int roundsCompleted = 0;
    int freeSpins = 0;
    int bonuses = 0;
    /// May go below zero.
    int balance = 1000;
    int bet = 1;
    int roundBalance = 0;
    int roundHits = 0;
    int totalHits = 0;
    std::vector<HitInfo> scatterHitInfos;

private:
    Spindrel& slot_;
};

}  // namespace darov::Rotaval
