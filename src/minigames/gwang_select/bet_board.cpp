/*
 * Sets how the betting controls look for a given phase and bet, and reports nothing back. show()
 * stores the phase first, because its helpers and the blinking prompt read it from there. It may
 * be called again with the same arguments, as the clock in SadariManager does each second, without
 * disturbing the blink.
 */
#include "minigames/gwang_select/bet_board.h"

#include <fmt/core.h>

namespace darov {
namespace {

constexpr Color kRefused = rgb(0x373737);
constexpr Color kStakeNumber = rgb(0x9a9391);
constexpr Color kChosenStakeNumber = rgb(0x2c211e);
constexpr const char* kBlink = "Select_Gwang_FadeInOut";

}  // namespace

void BetBoard::show(Phase phase, GwangBet marked, GwangBet named) {
    const bool newPhase = std::exchange(phase_, phase) != phase;
    if (phase == Phase::Closed) marked = {};
    // A draw passes kNoGwang, which hides both markers and both covers, while the stake stays
    // highlighted.
    showChoices(phase == Phase::Drawing ? kNoGwang : marked.choice);
    showStakes(marked.stake);
    showPrompt(!marked, newPhase);
    view_.bet.setEnabled(phase == Phase::Open);
    view_.myBet->setText(named ? fmt::format("[FFC028]내 선택 : {} / {}개", gwangName(named.choice), named.stake)
                               : "[9A9391]내 선택 : 없음");
}

void BetBoard::showChoices(int choice) {
    for (const int value : {k3Gwang, k8Gwang}) {
        const auto& side = view_.choices[value == k3Gwang ? 0 : 1];
        side.button->interactive = phase_ == Phase::Open;
        side.marker->show(choice == value);
        side.cover->show(phase_ == Phase::Closed || (isGwang(choice) && choice != value));
    }
}

void BetBoard::showStakes(int stake) {
    const bool refused = phase_ == Phase::Closed;
    for (std::size_t i = 0; i < view_.stakes.size(); ++i) {
        const auto& button = view_.stakes[i];
        const bool chosen = kGwangStakes[i] == stake;
        // Stakes stay tappable after a bet, so that SadariManager::selectStake() can answer with
        // its warning.
        button->interactive = !refused;
        button->setSprite(chosen ? "select_btn_bet_on" : "select_btn_bet_off");
        button->color = refused ? kRefused : palette::kWhite;
        button->caption()->color = refused ? kRefused : chosen ? kChosenStakeNumber : kStakeNumber;
    }
}

void BetBoard::showPrompt(bool shown, bool newPhase) {
    view_.prompt->setText(phase_ == Phase::Closed ? "지금은 베팅할 수 없습니다!" : "광을 선택해주세요!");
    view_.prompt->show(shown);
    // A new phase stops the blink so that it starts again with that phase's timing; otherwise a
    // running one is left alone.
    if (!shown || newPhase) stop(kBlink);
    if (shown && !running(kBlink)) run(kBlink, Select_Gwang_FadeInOut());
}

// While betting is closed a cycle lasts 1.5 s: 0.6 s in, 0.6 s held, 0.3 s down to 0.2. Otherwise
// it is 0.6 s in and 0.6 s out.
Sequence BetBoard::Select_Gwang_FadeInOut() {
    view_.prompt->fadeTo(0, 0);
    for (;;) {
        const bool closed = phase_ == Phase::Closed;
        const float fadeOut = closed ? 0.3f : 0.6f;
        view_.prompt->fadeTo(1, 0.6f);
        co_await wait(closed ? 1.2 : 0.6);
        view_.prompt->fadeTo(closed ? 0.2f : 0, fadeOut);
        co_await wait(fadeOut);
    }
}

}  // namespace darov
