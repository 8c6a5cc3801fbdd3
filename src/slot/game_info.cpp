/*
 * Keeps the machine's balance and counters over a round, with money sums widened to 64 bits and
 * cut back by saturated().
 */
#include "slot/game_info.h"

#include <limits>

#include "slot/spindrel.h"

namespace darov::Rotaval {

int saturated(std::int64_t amount) {
    // The symmetric limits leave out the lowest int, so a clamped value can always be negated, as
    // OnStartSpin() does.
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(amount, -kLimit, kLimit));
}

int GameInfo::roundCost() const {
    const int perLine = saturated(std::int64_t{slot_.currentMode().costPerLine} * bet);
    return saturated(std::int64_t{perLine} * slot_.lineManager.activeLines());
}

void GameInfo::OnStartRound() {
    slot_.lineManager.allHitHolders.clear();
    scatterHitInfos.clear();
    for (Symbol& symbol : slot_.symbolManager.symbols) {
        if (symbol.matchType == MatchType::Scatter) scatterHitInfos.emplace_back(slot_, symbol);
    }
}

void GameInfo::OnStartSpin() {
    // Reset before the charge, so the round's balance starts at minus its cost: a cost of 30 and a
    // win of 50 end at 20.
    roundBalance = roundHits = 0;
    AddBalance(-roundCost());
}

void GameInfo::OnRoundComplete() {
    ++roundsCompleted;
    const SlotModeManager& modes = slot_.modes;
    if (bonuses > 0 && modes.current == &modes.bonusMode) --bonuses;
    if (freeSpins > 0 && modes.current == &modes.freeSpinMode) --freeSpins;
}

void GameInfo::AddBalance(int amount, const HitInfo* info) {
    roundBalance = saturated(std::int64_t{roundBalance} + amount);
    balance = saturated(std::int64_t{balance} + amount);
    slot_.callbacks.onAddBalance({amount, info});
}

void GameInfo::AddHit() {
    ++roundHits;
    ++totalHits;
}

}  // namespace darov::Rotaval
