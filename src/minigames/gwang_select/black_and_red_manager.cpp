/*
 * Plays the draw as a chain in which the closing event of one clip starts the next step.
 * showShuffleStartBack() plays the backdrop; captions, three shuffle passes, reveal and reset
 * follow through the DrawEvents overrides, and reset() ends by calling onEnd_. The result is
 * stored at the start and read only in reveal().
 */
#include "minigames/gwang_select/black_and_red_manager.h"

#include "core/ui/button_effects.h"
#include "minigames/gwang_select/gwang_bet.h"

namespace darov {

BlackAndRedManager::BlackAndRedManager(const Ref<Node>& content, std::function<void()> onEnd)
    : view_(buildDraw(content, *this)), onEnd_(std::move(onEnd)) {}

void BlackAndRedManager::ShowAniTime() {
    view_.blackCard.sprite->opacity = view_.redCard.sprite->opacity = 1;
    view_.blackCard.play("AniTime_3", 0.6f);
    view_.redCard.play("AniTime_8", 0.6f);
    view_.twirls.start();
}

void BlackAndRedManager::showShuffleStartBack(int result) {
    result_ = result;
    // reset() schedules the return to idling under this name. A draw that begins within that half
    // second must cancel it, or the waiting cards would reappear behind the captions.
    stop("ShowAniTime");
    view_.twirls.stop();
    hideCards();
    view_.DardScreen.blocking()->fadeTo(1, 0.5f);
    view_.backdrop.play("ShuffleStartBackAni", 3);
}

Sequence BlackAndRedManager::beginShuffle() {
    co_await wait(0.6);
    for (const DrawActor& caption : {view_.backdrop, view_.shuffleCaption, view_.startCaption}) caption.vanish(0.4f);
    // Longer than the 0.4 s fade, so the captions are gone before the cards appear.
    co_await wait(0.7);
    playCards("CardAni", 0.6f);
}

void BlackAndRedManager::StartAni_2() {
    after(0.1, [this] { playCards("CardAni2", 0.9f); });
}

void BlackAndRedManager::StartAni_3() {
    after(0.2, [this] { playCards("CardAni3", 0.6f); });
}

Sequence BlackAndRedManager::reveal() {
    hideCards();
    view_.resultCard.sprite->setSprite(result_ == k3Gwang ? "card_3" : "card_8");
    co_await wait(0.6);
    view_.resultCard.play("ResultCardAni2", 2);
    for (const auto& particles : view_.effect) particles->play();
    audio_.play("gwang_reveal");
}

Sequence BlackAndRedManager::reset() {
    co_await wait(3);
    for (const auto& particles : view_.effect) {
        particles->stop();
        particles->clear();
    }
    view_.resultCard.vanish();
    playCards("CardResetAni", 1);
    after("ShowAniTime", 0.5, [this] { ShowAniTime(); });
    // Taps get through again at once, although the shade takes another half second to fade.
    view_.DardScreen->touchable = false;
    view_.DardScreen->fadeTo(0, 0.5f);
    onEnd_();
}

void BlackAndRedManager::BlackCardTop() {
    DepthPlus::Plus(*view_.blackCard.sprite->parent());
    DepthPlus::Minus(*view_.redCard.sprite->parent());
}

void BlackAndRedManager::BlackCardDown() {
    DepthPlus::Minus(*view_.blackCard.sprite->parent());
    DepthPlus::Plus(*view_.redCard.sprite->parent());
}

void BlackAndRedManager::playCards(const std::string& state, float speed) {
    // hideCards() leaves the cards transparent and their clips have no opacity track, so they are
    // made visible here.
    view_.blackCard.sprite->opacity = view_.redCard.sprite->opacity = 1;
    view_.blackCard.play("Black" + state, speed);
    view_.redCard.play("Red" + state, speed);
}

void BlackAndRedManager::hideCards() {
    view_.blackCard.vanish();
    view_.redCard.vanish();
}

}  // namespace darov
