#include "minigames/roulette/prize_wheel.h"

#include <fmt/core.h>

#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr float kSliceDegrees = 360.f / kRouletteSlices;
/// The prize on each slice, counted from the smallest: 500만, 30만, 5억, 100만, 3억, 250만, 10억, 10만.
constexpr std::array<int, kRouletteSlices> kPrizeRanks{5, 2, 7, 3, 6, 4, 8, 1};

// As long and as far as the wheel that is heard.
constexpr float kSpinSeconds = 5;
constexpr float kFullTurns = 7;

/// The share of the way covered: the speed rises briefly, then falls evenly to nothing.
float travelled(float progress) {
    constexpr float kRunUp = 0.08f;
    if (progress < kRunUp) return progress * progress / kRunUp;
    return 1 - (1 - progress) * (1 - progress) / (1 - kRunUp);
}

/// How far the passing pegs push the selector aside, in degrees.
float deflection(float wheelDegrees) {
    constexpr float kReach = 7;
    const float pastPeg = -std::remainder(wheelDegrees + kSliceDegrees / 2, kSliceDegrees);
    return 26 * std::max(0.f, 1 - std::abs(pastPeg - 2) / kReach);
}

}  // namespace

PrizeWheel::PrizeWheel() : face_(add<Sprite>("roulette_face")) {
    for (std::size_t slice = 0; slice < prizes_.size(); ++slice) {
        const auto spoke = face_->add().turned(-kSliceDegrees * static_cast<float>(slice));
        highlights[slice] = spoke->add<Sprite>("roulette_slice_light").at(0, 120).hidden();
        highlights[slice].named(fmt::format("highlight{}", slice));
        oscillate(highlights[slice], Property::Opacity, 1, 0.5f, 0.4f);
        prizes_[slice] = spoke->add<Sprite>().at(0, 146).scaled(0.94f).named(fmt::format("prize{}", slice));
    }
    showPrizes(false);

    add<Sprite>("roulette_rim");
    constexpr int kBulbs = 24;
    for (int i = 0; i < kBulbs; ++i) {
        const auto bulb = add<Sprite>("roulette_bulb").at(257.f * direction(360.f * static_cast<float>(i) / kBulbs));
        if (i % 2 == 0)
            bulbs.push_back(bulb.faded(0));
        else
            oscillate(bulb, Property::Opacity, 1, 0.45f, 1.6f);
    }
    add<Sprite>("roulette_hub");
    selector_ = add<Sprite>("roulette_selector").pivoted(0.5f, 0.68f).at(0, 270).scaled(0.86f).named("selector");
}

void PrizeWheel::showPrizes(bool event) {
    for (std::size_t slice = 0; slice < prizes_.size(); ++slice) {
        prizes_[slice]->setSprite(fmt::format("roulette_icon_prize_{}{}", event ? "e" : "", kPrizeRanks[slice]));
    }
}

void PrizeWheel::startRound(int slice) {
    playing_ = true;
    elapsed_ = 0;
    from_ = std::remainder(face_->rotation.z, 360.f);
    to_ = from_ + std::remainder(kSliceDegrees * static_cast<float>(slice) - from_, 360.f) - 360 * kFullTurns;
}

void PrizeWheel::advance(float seconds) {
    if (!playing_) return;
    elapsed_ = std::min(elapsed_ + seconds, kSpinSeconds);
    playing_ = elapsed_ < kSpinSeconds;
    face_->rotation.z = std::lerp(from_, to_, travelled(elapsed_ / kSpinSeconds));
    selector_->rotation.z = deflection(face_->rotation.z);
}

}  // namespace darov
