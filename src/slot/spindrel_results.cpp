// What the machine does once the reels are at rest: hits, their effects and the free spin's prize.

#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

// Seconds that a hit without an effect takes up, so that the next one does not start on top of it.
constexpr float kPauseWithoutEffect = 1;
constexpr double kResultSoundDelay = 0.8;

struct Prize {
    std::string_view sprite;
    std::string_view amount;
};

// get1818 looks a sprite up here, and falls back on the first entry when no cell rests at kPrizeY.
constexpr std::array<Prize, 4> kPrizes{{
    {"slot_img_10", "100000"},
    {"slot_img_25", "250000"},
    {"slot_img_50", "500000"},
    {"slot_img_100", "1000000"},
}};

// Adds in 64 bits, then bounds the sum; taking 5 from 2 leaves 0, not -3.
int addRounds(int rounds, int more) {
    return std::max(saturated(std::int64_t{rounds} + more), 0);
}

}  // namespace

std::vector<HitInfo*> Spindrel::hitRecords() {
    std::vector<HitInfo*> records;
    for (const auto& line : lineManager.lines) records.push_back(&line->hitInfo);
    for (HitInfo& scatter : gameInfo.scatterHitInfos) {
        if (!scatter.hitSymbol->ignoreThisRound) records.push_back(&scatter);
    }
    return records;
}

// Stores the payout first, since DisplayHitEffect copies the record for onProcessHit.
void Spindrel::ProcessHit(HitInfo& info) {
    info.payout = info.hitSymbol->GetPayAmount(info.hitChains);
    gameInfo.AddHit();
    switch (info.hitSymbol->payType) {
        // Widened before the product: a payout of 50,000 at a bet of 100,000 is 5,000,000,000,
        // more than a 32-bit int holds.
        case PayType::Normal: gameInfo.AddBalance(saturated(std::int64_t{info.payout} * gameInfo.bet), &info); break;
        case PayType::FreesSpin: AddFreeSpin(info.payout); break;
        case PayType::Bonus: AddBonus(info.payout); break;
        case PayType::Custom: break;
    }
    // With playback on, nothing is queued here, and the effect is left to StartPlaybackResult.
    if (!effects.lineHitEffect.displayAsPlayback) AddEvent(DisplayHitEffect(info));
}

void Spindrel::AddFreeSpin(int count) {
    gameInfo.freeSpins = addRounds(gameInfo.freeSpins, count);
}

void Spindrel::AddBonus(int count) {
    gameInfo.bonuses = addRounds(gameInfo.bonuses, count);
}

SharedTimeline Spindrel::DisplayHitEffect(HitInfo& info) {
    const auto sequence = std::make_shared<Timeline>();
    info.sequence = sequence;
    const SymbolHitEffect* effect = effects.GetHitEffect(info);
    // A copy of the record: a replay runs on into the next round.
    sequence->Append({effect ? 0 : kPauseWithoutEffect, [this, info] { callbacks.onProcessHit(info); }});
    if (!effect) return sequence;

    int orderInLine = 0;
    for (SymbolHolder* holder : info.hitHolders) {
        sequence->Join(effect->Play(*holder, orderInLine++, effects.changeParentOfHitSymbol));
    }
    if (info.line) sequence->Join(effects.lineHitEffect.Play(*info.line, effect->duration));
    return sequence;
}

void Spindrel::StartPlaybackResult() {
    StopPlaybackResult();
    std::vector<HitInfo*> hits = hitRecords();
    std::erase_if(hits, [](const HitInfo* info) { return !info->isHit(); });
    if (hits.empty()) return;
    // With no line to open it, the last scatter does.
    if (!hits.front()->line) std::rotate(hits.begin(), hits.end() - 1, hits.end());

    sequenceResult_ = std::make_shared<Timeline>();
    // Each hit is one step after the last: hits of 1 and 2 seconds start at 0 and 1. asTween reads
    // the length here, so DisplayHitEffect must have added all its steps by now.
    for (HitInfo* hit : hits) sequenceResult_->Append(asTween(DisplayHitEffect(*hit)));
    playEffect(sequenceResult_);
}

void Spindrel::StopPlaybackResult() {
    // Emptied before complete() runs the remaining callbacks, so one that calls back in here finds
    // no replay to end.
    if (const SharedTimeline replay = std::exchange(sequenceResult_, nullptr)) replay->complete();
}

// Each call overwrites all three entries, so get1818 sees the reel that called last. They point
// into that reel and hold only as long as its holders do.
void Spindrel::get18(const ReelInfo& info) {
    for (std::size_t i = 0; i < prizeHolders_.size(); ++i) {
        prizeHolders_[i] = i < info.reel.holders.size() ? &info.reel.holders[i] : nullptr;
    }
    after(kResultSoundDelay, [this] {
        if (prizeListener) prizeListener->PlaySpinGameResultSound();
    });
}

void Spindrel::get1818() {
    if (!prizeListener) return;
    prizeListener->ShowSpinGame_CircleEffect();

    // Holders at rest are snapped to their rows, so the comparison can be exact.
    const auto cell =
        std::ranges::find_if(prizeHolders_, [](auto* holder) { return holder && holder->y() == kPrizeY; });
    const std::string_view sprite = cell == prizeHolders_.end() ? kPrizes.front().sprite : (*cell)->image->spriteName();
    const auto prize = std::ranges::find(kPrizes, sprite, &Prize::sprite);
    // A sprite outside the table reports no prize.
    if (prize != kPrizes.end()) prizeListener->SpinResult(prize->amount);
}

}  // namespace darov::Rotaval
