/*
 * Runs one scratch card from opening to closing. ShowLottoPanel() resets the card and opens it;
 * after that, dragging and automatic scratching both go through the slider's onChange, which
 * removes covers and calls reveal() at 0. sliderCurrentValue only falls until the next reset, and
 * hidesPrize() depends on it. Lobby touches are blocked from opening until CloseLottoPanel().
 */
#include "lobby/mailbox/scratch_card.h"

#include <ranges>

#include "core/text/money_text.h"

namespace darov {
namespace {

constexpr float kFade = 0.5f;
constexpr float kAutoStep = 0.02f;

}  // namespace

ScratchCard::ScratchCard(LobbyShell& shell) : shell_(shell), view_(buildScratchCard(shell.popUps)) {
    view_.LottoSlider->onChange = [this](float value) { SliderOnValue_Change(value); };
    view_.LottoSlider->knob().onPress(BIND(closeGuideEffect)).onRelease(BIND(CheckMoveThumb));
    view_.scratchAll.onTap(BIND(MoveThumb));
    view_.LottoClose_Btn.onTap(BIND(CloseLottoPanel));
    // While the card fades in, the prize would shine through the foil.
    view_.LottoPanel->onMovedIn = [this] { view_.LottoAssetLabel->show(); };
}

void ScratchCard::ShowLottoPanel(std::int64_t lottoAsset) {
    shell_.channel_touch = false;
    prize_ = lottoAsset;
    // Comes before open(), so that the last card's prize is hidden and its covers are back when
    // the panel appears.
    LottoInit();
    view_.LottoPanel->open();
}

void ScratchCard::LottoInit() {
    view_.LottoAssetLabel.hidden()->setText("[b]" + withSeparators(prize_));
    // Set before the slider moves: with the old 0 still here, SliderOnValue_Change() would push
    // the coin back to 0.
    sliderCurrentValue = 1;
    view_.LottoSlider->setValue(1);
    view_.LottoSlider->show();
    view_.scratchAll->show();
    view_.LottoClose_Btn->hide();
    for (const auto& cover : view_.FrontSprite) cover->show();
    for (const auto& effect : view_.effects) effect->clear();
    restart("showGuideEffect_Co", showGuideEffect_Co());
}

Sequence ScratchCard::showGuideEffect_Co() {
    view_.guide.faded(1);
    for (;;) {
        for (const float opacity : {0.f, 1.f}) {
            view_.guide->fadeTo(opacity, kFade);
            co_await wait(kFade);
        }
    }
}

void ScratchCard::closeGuideEffect() {
    // Stopped before the fade, or the loop would soon fade the guide in again.
    stop("showGuideEffect_Co");
    view_.guide->fadeTo(0, kFade);
}

void ScratchCard::SliderOnValue_Change(float value) {
    // The coin cannot go back to the right. The slider must not report a value that it already
    // holds, or this call would repeat without end.
    if (value >= sliderCurrentValue) return view_.LottoSlider->setValue(sliderCurrentValue);
    sliderCurrentValue = value;

    bool scraped = false;
    for (std::size_t index = 0; index < kCoverThresholds.size(); ++index) {
        // exchange() hides the cover and tells whether it was still there, so a cover counts once.
        // Going from 0.6 to 0.4 removes those at 0.54, 0.5 and 0.45 with a single sound.
        if (value < kCoverThresholds[index]) scraped |= std::exchange(view_.FrontSprite[index]->visible, false);
    }
    if (scraped) {
        sounds_.playClip("lotto_scratch");
        view_.shavings->play();
    }
    if (value == 0) reveal();
}

void ScratchCard::CheckMoveThumb() {
    if (finishesByItself(prize_, sliderCurrentValue)) MoveThumb();
}

void ScratchCard::MoveThumb() {
    closeGuideEffect();
    restart("MoveThumb_Co", MoveThumb_Co());
}

Sequence ScratchCard::MoveThumb_Co() {
    // Each setValue() comes back through SliderOnValue_Change(), which lowers sliderCurrentValue
    // and so ends the loop.
    while (hidesPrize()) {
        view_.LottoSlider->setValue(sliderCurrentValue - kAutoStep);
        co_await wait(0.001);
    }
}

void ScratchCard::reveal() {
    sounds_.playClip("LottoResultSoundClip");
    // Takes effects from the front of the array, so their order decides which ones a smaller prize
    // gets.
    for (const auto& effect : view_.effects | std::views::take(revealEffectCount(prize_))) effect->play();
    view_.LottoSlider->hide();
    view_.scratchAll->hide();
    view_.LottoClose_Btn.faded(0)->show();
    view_.LottoClose_Btn->fadeTo(1, kFade);
    // By now sliderCurrentValue is 0 and hidesPrize() is false, so the wallet may show the prize.
    shell_.moneyChanged();
}

void ScratchCard::CloseLottoPanel() {
    shell_.channel_touch = true;
    playButtonSound();
    view_.LottoPanel->close();
}

}  // namespace darov
