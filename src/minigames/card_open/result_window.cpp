/*
 * Shows the outcome of a round in a window whose picture, rays and particles are chosen once, from
 * the Outcome given to the constructor. What differs between rounds, namely the two cards, the
 * hand's name and the prize text, is filled in by present(), which then plays the effects and
 * moves the window in. One window can therefore be presented again and again.
 */
#include "minigames/card_open/result_window.h"

#include <fmt/core.h>

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov::cardopen {
namespace {

struct Look {
    const char* name;
    const char* picture;
    /// Transparent for none.
    Color rays;
};

/// By Outcome.
constexpr std::array<Look, 4> kLooks{{
    {"Win_38", "cardopen_window_38", rgb(0xffd860)},
    {"BicWin", "cardopen_window_big", rgb(0xffc028, 0.7f)},
    {"NormalWin", "cardopen_window_normal", rgb(0, 0)},
    {"Again_BG", "cardopen_window_again", rgb(0x58b4ff, 0.9f)},
}};

// An ordinary win gets no particles, so its list is empty and present() has nothing to play.
std::vector<ParticleStyle> effectsFor(Outcome outcome) {
    using namespace effects;
    switch (outcome) {
        case Outcome::Bright38: return {ring(1300), starBurst(60, 900), coins(), confetti()};
        case Outcome::BigWin: return {ring(900), starBurst(36, 760), coins(0.4f)};
        case Outcome::Again: return {ring(1100), starBurst(48, 760)};
        case Outcome::NormalWin: break;
    }
    return {};
}

}  // namespace

ResultWindow::ResultWindow(Outcome outcome) : AnimatedPanel({.scale = 0.4f, .seconds = 0.28f, .ease = Ease::OutBack}) {
    const Look& look = kLooks[static_cast<std::size_t>(outcome)];
    name = look.name;
    body()->add<Sprite>("fx_glow").sized(1100, 900).tinted(palette::kBlack);
    // Only the ordinary win has a ray colour with alpha 0, and so gets no rays.
    if (look.rays.a > 0) effects::addRays(body(), 860).tinted(look.rays);
    // The temporary vector lives until the loop ends, so its styles can be moved out instead of
    // copied.
    for (ParticleStyle& style : effectsFor(outcome)) effects_.push_back(body()->add<Particles>(std::move(style)));
    body()->add<Sprite>(look.picture);

    for (std::size_t index = 0; index < cards_.size(); ++index) {
        // Mirrors the pair: the first card sits at x -50 and swings between 7 and 12 degrees, the
        // second at 50 between -7 and -12.
        const float side = index == 0 ? -1 : 1;
        cards_[index] = body()->add<Sprite>().sized(112, 170).pivoted(0.5f, 0).at(side * 50, 44);
        oscillate(cards_[index], Property::Turn, side * -7, side * -12, 1.2f);
    }
    title_ = body()->add<Label>("", style::amount(52)).named("resultTitle").at(0, -12).sized(380, 0);
    reward_ = body()->add<Label>("", style::strong(36)).named("resultReward").at(0, -106).sized(440, 0);
    const char* note = outcome == Outcome::Again ? "스타칩 없이 한 판 더!" : "당첨금은 수신함으로 보내드립니다.";
    body()->add<Label>(note, style::strong(20)).at(0, -162);
}

void ResultWindow::present(int firstCard, int secondCard, std::string reward) {
    cards_[0]->setSprite(fmt::format("card_{}", firstCard));
    cards_[1]->setSprite(fmt::format("card_{}", secondCard));
    title_->setText(handTitle(firstCard, secondCard));
    reward_->setText(std::move(reward));
    // Particles left from an earlier showing are removed before the effect starts afresh.
    for (const auto& effect : effects_) {
        effect->clear();
        effect->play();
    }
    // Comes last, so the window never enters with the cards or the prize of the round before.
    moveIn();
}

}  // namespace darov::cardopen
