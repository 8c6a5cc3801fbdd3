/*
 * Runs the card game from the start button to the prize. A start request is answered through
 * GameStart(), which clears the table and has the cards dealt; the animation then reports back,
 * first for the prompt and then to unlock the cards. The second pick sends the closing request,
 * opens the other cards and shows the result, after which the cards turn back and ResetComplite()
 * either asks for a replay or offers the button again. touchPossible guards the buttons,
 * CardTouchPossible the cards, and the named sequences let a round be abandoned midway.
 */
#include "minigames/card_open/select_ddang_manager.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "table/rules/jokbo_grade.h"

namespace darov {
namespace {

using namespace cardopen;

constexpr Color dark_color = rgb(0x585858);
constexpr Color original_color = palette::kWhite;
constexpr float kDimSeconds = 0.5f;

// Names of sequences.
constexpr const char* kRound = "round";
// Separate names let the prompt and the button's timers be stopped without ending the round.
constexpr const char* kPrompt = "showTouchText_Co";
constexpr const char* kStartButton = "startButton";

/// The deck without the two dealt cards, shuffled.
std::vector<int> setCardList(const CardOpenRound& round) {
    std::vector<int> cards(kAllCards.begin(), kAllCards.end());
    std::erase_if(cards, [&](int card) { return card == round.card1_Num || card == round.card2_Num; });
    host().random().shuffle(cards);
    return cards;
}

void showFace(const CardView& card, int id, Color color) {
    card.Card_Front.tinted(color)->setSprite(fmt::format("card_{}", id));
}

}  // namespace

// The animation copies the card references out of view_, so view_ has to be a member declared
// before it.
SelectDDangManager::SelectDDangManager() : view_(buildCardOpen(content, popUps)), card_animation(view_.cards) {
    ParseCode::Instance().ddangController = this;
    view_.frame.starChip.onTap(BIND(TouchStarChip));
    view_.Start_Btn.onTap(BIND(TouchStartBtn));
    view_.OneButtonPopUp->onClose(BIND(CloseOneButtonPopUP));
    for (std::size_t slot = 0; slot < kSlots; ++slot) view_.cards[slot].Card_Back.onTap(BIND(TouchCard, slot));

    card_animation.EndGo = [this] { ShowSelectTouch(); };
    card_animation.dealt = [this] { CardTouchPossible = true; };
    card_animation.EndCardReset = [this] { ResetComplite(); };
}

void SelectDDangManager::start() {
    beginGame(view_.frame, {"여덟 장 중 두 장을 골라 나온 족보대로 당첨금을 받습니다.",
                            "구사가 나오면 당첨금을 두 배로 걸고 스타칩 없이 다시 합니다.",
                            "획득한 당첨금은 수신함으로 지급됩니다."});
}

void SelectDDangManager::TouchStartBtn() {
    if (!touchPossible) return;
    playButtonSound();
    if (User::Instance().coin < kPrice) return showNotEnoughStarChips(*view_.OneButtonPopUp);

    // Cleared before the request goes out, so a second tap cannot ask for another round.
    touchPossible = false;
    send(MakeCode::RequestDDangMiniGame());
    // Cancels a glow that offerRound() may still have pending, which would light up again on a
    // button about to hide.
    stop(kStartButton);
    view_.start_button_particle->hide();
    after(kStartButton, 0.15, [this] { view_.Start_Btn->hide(); });
}

// Serves a paid round and a replay alike. Clearing comes before round_ is replaced, so nothing of
// the old round can run on with the new cards.
void SelectDDangManager::GameStart(const CardOpenRound& round) {
    abandonRound();
    round_ = round;
    audio.playClip("cardopen_start");
    view_.DardScreen->fadeTo(1, kDimSeconds);
    view_.frame.showStarChips();
    view_.board->setRewardAsset(round.regame_Count);
    // Runs under the round's name, so abandonRound() also cancels a deal that has not begun.
    after(kRound, 0.3, [this] { card_animation.Gather_Cards(); });
}

void SelectDDangManager::DDangMiniGameFail() {
    abandonRound();
    view_.DardScreen->fadeTo(0, kDimSeconds);
    view_.frame.showStarChips();
    touchPossible = true;
    offerRound(0.05);
}

// A hidden start button means that a round is still on, so the back and star chip buttons stay
// locked. With the button visible, touchPossible is left as it is.
void SelectDDangManager::ReceviceSelect2Card_regame() {
    // Between rounds nothing would give the buttons back.
    if (!view_.Start_Btn->visible) touchPossible = false;
}

void SelectDDangManager::ShowSelectTouch() {
    view_.Select_Touch_BG->show();
    restart(kPrompt, showTouchText_Co());
}

// Never ends by itself; hidePrompt() has to stop it. One blink takes 0.8 s, and the label stands
// at full strength for the 0.1 s between the end of its fade in and the next fade.
Sequence SelectDDangManager::showTouchText_Co() {
    view_.Select_Touch_Label.faded(0);
    for (;;) {
        view_.Select_Touch_Label->fadeTo(1, 0.4f);
        co_await wait(0.5);
        view_.Select_Touch_Label->fadeTo(0, 0.3f);
        co_await wait(0.3);
    }
}

void SelectDDangManager::hidePrompt() {
    stop(kPrompt);
    view_.Select_Touch_BG->hide();
}

void SelectDDangManager::TouchCard(std::size_t slot) {
    // The lock is tested first, so a tap on a locked table does not mark the slot as open. A
    // second tap on an open card finds true and is dropped.
    if (!CardTouchPossible || std::exchange(isOpen[slot], true)) return;
    const bool firstPick = ++CardtouchCount == 1;
    // The cards are settled before the picks: whichever slot is touched first shows card1_Num, and
    // the second shows card2_Num.
    showFace(view_.cards[slot], firstPick ? round_.card1_Num : round_.card2_Num, original_color);
    card_animation.Flip(slot);
    run(kRound, setCardTouchEffect(slot, firstPick));
    if (firstPick) return;

    // Locked at once, so that a third card cannot be picked while the rest are opening.
    CardTouchPossible = false;
    send(MakeCode::RequestDDangMiniGame_End());
    hidePrompt();
    run(kRound, OpenOtherCard());
}

Sequence SelectDDangManager::setCardTouchEffect(std::size_t slot, bool firstPick) {
    const bool good = firstPick && isGoodFirstCard(round_.card1_Num);
    (firstPick ? audio2 : audio).playClip(good ? "cardopen_good_card" : "cardopen_pick");
    if (good) view_.CardTouchEffect_Good_Card_1.showAt(slot);
    // Lets the turn finish first: two halves of 1.4 / 8 = 0.175 s take 0.35 s.
    co_await wait(0.5);
    view_.CardTouchEffect_Normal_Card[firstPick ? 0 : 1].showAt(slot);
}

Sequence SelectDDangManager::OpenOtherCard() {
    co_await wait(0.5);
    const std::vector<int> Card_List = setCardList(round_);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (isOpen[slot]) continue;
        // Indexing the list by slot skips the entries of the two picked slots, and as the deck is
        // only shuffled, no card appears twice.
        showFace(view_.cards[slot], Card_List[slot], dark_color);
        card_animation.Flip_Other(slot);
    }
    co_await wait(0.5);
    co_await ShowResult();
}

// The hand is graded here from the two cards, but the amount shown is the round's reward_asset,
// not the board's figure.
Sequence SelectDDangManager::ShowResult() {
    const int jokboResult = JokboGrade::getJokboGrade(round_.card1_Num, round_.card2_Num);
    const Outcome outcome = outcomeOf(jokboResult);
    isReGame = outcome == Outcome::Again;
    if (isReGame) touchPossible = false;

    run(view_.board->ShowRewardLight(rewardRow(jokboResult)));
    audio.playClip(jokboResult >= JokboGrade::kOnePair ? "cardopen_result_high" : "cardopen_result_low");
    // On a replay the window names the coming multiple: a count of 0 gives 2, a count of 1 gives
    // 4.
    view_.windows[static_cast<std::size_t>(outcome)]->present(
        round_.card1_Num, round_.card2_Num,
        isReGame ? fmt::format("{}배찬스", doubled(2, round_.regame_Count))
                 : convertHangulWithUnit(round_.reward_asset) + " 당첨!");

    co_await wait(isReGame ? 3 : 2);
    // Resets the picks and lights while the cards are still face up. ResetCardFront() then leads
    // through the closing clips to ResetComplite(), so the sequence can end here.
    clearResult();
    card_animation.ResetCardFront();
    // Set again because the answer to the second pick may have come during the wait. The shade
    // stays dark for the replay.
    if (isReGame)
        touchPossible = false;
    else
        view_.DardScreen->fadeTo(0, kDimSeconds);
}

void SelectDDangManager::ResetComplite() {
    // A replay sends the same request as the start button, but without the star chip check and
    // with the button still hidden.
    if (isReGame) return send(MakeCode::RequestDDangMiniGame());
    // Touch comes back with the answer to the second pick, which may still be on its way.
    offerRound(1);
}

// Does not ask which window or light is in use but puts away the lot, so it serves both a finished
// round and an abandoned one.
void SelectDDangManager::clearResult() {
    for (const auto& window : view_.windows) window->moveOut();
    for (const CardView& card : view_.cards) card.Card_Front->color = original_color;
    for (const TouchEffect& effect : view_.CardTouchEffect_Normal_Card) effect.light->hide();
    view_.CardTouchEffect_Good_Card_1.light->hide();
    view_.board->setRewardLabelColor();
    isOpen = {};
    CardtouchCount = 0;
}

// Stops the round's sequences before anything is reset, or one of them could open a card or a
// window afterwards. rest() comes last and ends the animation's own sequences and clips.
void SelectDDangManager::abandonRound() {
    stop(kRound);
    CardTouchPossible = false;
    hidePrompt();
    clearResult();
    card_animation.rest();
}

void SelectDDangManager::offerRound(double glowDelay) {
    // A refusal can be quicker than the delay with which the button hides.
    stop(kStartButton);
    view_.Start_Btn->show();
    after(kStartButton, glowDelay, [this] { view_.start_button_particle->show(); });
    // Back to the plain prizes, as the next round is a new one and not a replay.
    view_.board->setRewardAsset(0);
}

void SelectDDangManager::ClickBack() {
    // Taking the flag while testing it means that a second press does nothing, and during a round
    // the first one does nothing either.
    if (std::exchange(touchPossible, false)) MiniGameScene::ClickBack();
}

void SelectDDangManager::TouchStarChip() {
    if (touchPossible) goToStarChipShop();
}

}  // namespace darov
