/*
 * Takes a round from one tap to the next: the tap locks the screen and sends a request, the reply
 * starts the wheel or undoes the tap, and a polling sequence waits for the wheel, shows the result
 * and unlocks. The start, the back and the chip counter share touch_possible as their lock, while
 * check_event_end holds back the start alone. The slice is read from Darov, so it has to be there
 * before StartRoulette is called.
 */
#include "minigames/roulette/roulette_manager.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/user.h"

namespace darov {
namespace {

constexpr int kSpinPrice = 100;
/// By slice. More than one burst makes a good end.
constexpr std::array<int, kRouletteSlices> kCoinBursts{3, 1, 5, 1, 3, 2, 5, 1};
constexpr const char* kGlowSequence = "showBettingButtonParticle_Co";

}  // namespace

RouletteManager::RouletteManager() : MiniGameScene("bg_roulette"), view_(buildRoulette(content, popUps)) {
    ParseCode::Instance().rouletteController = this;
    view_.start_btn_sprite.onTap(BIND(ClickStartBtn));
    view_.frame.starChip.onTap(BIND(TouchStarChip));
    view_.frame.howTo.onTap(BIND(ShowHowToUsePopUp));
    view_.HowToUsePopUp->onClose(BIND(ColseHowToUsePopUp));
    view_.OneButtonPopUp->onClose(BIND(CloseOneButtonPopUP));
}

void RouletteManager::start() {
    check_freecoin();
    check_event();
    run(AlphaTest(view_.wheel->bulbs));
    beginGame(view_.frame,
              {"행운의 룰렛은 스타칩이나 룰렛권을 사용합니다.", "1회 이용에 스타칩 100개 혹은 룰렛권 1개가 차감됩니다.",
               "룰렛 판이 멈춘 지점에서 해당하는 당첨금을 획득합니다.", "획득한 당첨금은 수신함으로 지급됩니다."});
}

void RouletteManager::check_freecoin() {
    const std::int64_t tickets = User::Instance().roulette_coin;
    view_.start_btn_sprite->setSprite(tickets < 1 ? "roulette_btn_start" : "roulette_btn_freestart");
    view_.start_btn_free_label->setText(tickets < 1 ? "" : fmt::format("[EA84A5]보유 무료이용권 : {}", tickets));
}

void RouletteManager::check_event() {
    // Without an event the start is open at once. With one it stays shut until ChangeEvent_Money
    // has swapped the prizes, about 0.6 seconds later.
    check_event_end = !Darov::Instance().IsRoulette_Event;
    if (check_event_end) return;
    view_.Roulette_Event_Sprite->moveIn();
    run(ChangeEvent_Money());
}

Sequence RouletteManager::ChangeEvent_Money() {
    view_.Roulette_Event_Effect->play();
    co_await wait(0.5);
    view_.Roulette_Event_Effect_Animation->play("flash");
    // The flash is at full strength 0.1 seconds in, so the icons change while it hides them.
    co_await wait(0.1);
    view_.wheel->showPrizes(true);
    check_event_end = true;
}

void RouletteManager::ClickStartBtn() {
    if (!touch_possible || !check_event_end) return;
    playButtonSound();
    const User& user = User::Instance();
    if (user.roulette_coin >= 1) {
        view_.start_btn_sprite->setSprite("roulette_btn_freestart_push");
        // Written ahead of the reply: with 3 tickets it shows 2, though the user's own count is
        // untouched until the server's answer.
        view_.start_btn_free_label->setText(fmt::format("[8A4A60]보유 무료이용권 : {}", user.roulette_coin - 1));
    } else if (user.coin >= kSpinPrice) {
        view_.start_btn_sprite->setSprite("roulette_btn_start_push");
    } else {
        // Returns before the lock is set, so the screen stays usable.
        return showNotEnoughStarChips(*view_.OneButtonPopUp);
    }
    // Locked before the request goes out, so a second tap cannot ask for a second spin.
    touch_possible = false;
    hideBettingButtonParticle();
    send(MakeCode::RequestRouletteResult());
}

void RouletteManager::StartRoulette() {
    view_.frame.showStarChips();
    const int slice = Darov::Instance().roulette_result;
    if (slice == -1) {
        // There is no slice to land on. If a round is still being shown, its own sequence will
        // unlock the screen, so it is left alone.
        if (!running("CheckIsPlaying")) TouchPossible();
        return;
    }
    touch_possible = false;
    view_.DardScreen->fadeTo(1, 0.5f);
    view_.wheel->startRound(slice);
    audio.play("roulette_wheel");
    restart("CheckIsPlaying", CheckIsPlaying(slice));
}

// The dimmer and the wheel start in StartRoulette, so just the lock, the button and the glow are
// put back here.
void RouletteManager::FailRouletteResult() {
    showNotEnoughStarChips(*view_.OneButtonPopUp);
    touch_possible = true;
    view_.start_btn_sprite->setSprite("roulette_btn_start");
    // That picture has its price where the tickets would be written.
    view_.start_btn_free_label->setText("");
    showBettingButtonParticle();
}

Sequence RouletteManager::CheckIsPlaying(int slice) {
    view_.frame.back->color = grey(0.5f);
    while (view_.wheel->isPlaying()) {
        // Set again on each pass, so an unlock from elsewhere during the spin does not last.
        touch_possible = false;
        co_await wait(0.2);
    }
    run(showContentRoundAni(slice));
    playGameEndSound(slice);
    // Outlasts the 3 seconds of the highlight, which is therefore dark again before another round
    // can start.
    co_await wait(3.2);
    TouchPossible();
}

Sequence RouletteManager::showContentRoundAni(int slice) {
    const Ref<Node> highlight = view_.wheel->highlights.at(static_cast<std::size_t>(slice));
    highlight->show();
    co_await wait(3);
    highlight->hide();
}

void RouletteManager::playGameEndSound(int slice) {
    // Slice 2 gives five bursts, the good sound and the dancers; slice 1 gives a single burst and
    // the bad sound.
    const int bursts = kCoinBursts.at(static_cast<std::size_t>(slice));
    run(showCoinParticle(bursts));
    if (bursts == 1) return audio.play("result_bad");

    audio.play("result_good");
    for (const auto& dancer : view_.dancers) {
        // The characters stay shown after their first win, so a later one ends the old dance
        // before starting the new.
        dancer.EndAni();
        dancer.character->show();
        dancer.PlayAni();
    }
}

Sequence RouletteManager::showCoinParticle(int num) {
    for (int burst = 0; burst < num; ++burst) {
        view_.Coin_Particle->play();
        co_await wait(0.2);
    }
}

void RouletteManager::TouchPossible() {
    touch_possible = true;
    view_.frame.back->color = palette::kWhite;
    view_.DardScreen->fadeTo(0, 0.5f);
    // Replaces the count that ClickStartBtn wrote in advance with the tickets now held.
    check_freecoin();
    showBettingButtonParticle();
}

void RouletteManager::showBettingButtonParticle() {
    after(kGlowSequence, 0.08, [this] { view_.ButtonParticle_GameObj->show(); });
}

void RouletteManager::hideBettingButtonParticle() {
    // A glow still waiting out its 0.08 seconds would otherwise appear after it had been hidden.
    stop(kGlowSequence);
    view_.ButtonParticle_GameObj->hide();
}

void RouletteManager::ClickBack() {
    // The back button and the back key both end here. The exchange lets the first through and
    // ignores the rest, as well as any press during a round.
    if (std::exchange(touch_possible, false)) MiniGameScene::ClickBack();
}

void RouletteManager::TouchStarChip() {
    if (touch_possible) goToStarChipShop();
}

}  // namespace darov
