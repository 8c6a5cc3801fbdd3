/*
 * Opens the player's last card, either by a squeeze, in which the player pushes a cover off it, or
 * by itself if the preference asks for that. openSoon fixes which card and where, then starts one
 * of the two under the key kSqueeze. In a squeeze the drag, the tap and the time limit all meet in
 * removeHiddenCard, which lets reveal run once. Both ways end by updating the jokbo board, showing
 * the next turn and lighting a made hand.
 */
#include "table/hand/hidden_card.h"

#include "core/state/preference_keys.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr const char* kSqueeze = "showHiddenCard";
constexpr float kRestingScale = 0.83f;

constexpr float kSqueezeSeconds = 10;
constexpr float kSqueezeTurnSeconds = 13.5f;
/// The cover follows the finger at half its speed, and comes off once it is past either of these.
constexpr float kUnitsPerPixel = 0.005f;
// At kUnitsPerPixel that is a little over 60 pixels to the right, or 80 down for the next one.
constexpr float kOpensRightward = 0.3f;
constexpr float kOpensDownward = 0.4f;

}  // namespace

HiddenCard::HiddenCard(Table& owner) : TableFeature(owner), view_(buildSqueeze(table.view.space)) {
    table.cards.dress(view_.hiddenCardCoverObj);
    view_.hiddenCardCoverObj.onPress(BIND(grabCover)).onTap(BIND(removeHiddenCard));
    view_.hiddenCardCoverObj.onDrag([this](const Drag& finger) { dragCover(finger.delta); });
    // Stays untouchable until showHiddenCard has brought it to the squeeze point.
    view_.hiddenCardCoverObj->touchable = false;
}

const Ref<TableButton>& HiddenCard::card() const {
    return table.cards.of(my.seat)[index_];
}

std::array<Ref<Node>, 3> HiddenCard::hint() const {
    return {view_.hiddenHandBackSprite, view_.hiddenFingerSprite, view_.hiddenArrowSprite};
}

void HiddenCard::bringCard(Vec2 point, float scale) const {
    if (place_ != index_) table.cards.of(my.seat)[place_]->hide();
    card().at(point).scaled(scale).turned(0).faded(1)->show();
}

void HiddenCard::openSoon(int index, int place) {
    index_ = index;
    place_ = place;
    restingPoint_ = table.cards.pointOf(my.seat, place, place + 1);
    // The squeeze is shifted by as much as the resting point differs from the usual second card.
    // In a two-card hand that is nothing, and card, finger, arrow and palm keep their standard
    // places.
    squeezePoint_ = kSqueezePosition + (restingPoint_ - secondCardPosition[kOwnSlot]);
    isCovered_ = true;
    alreadyShowHiddenCardNextBetting_ = false;
    after(0.2, [this] {
        // Asked when the delay is over, as the hand may have ended or the player folded in the
        // meantime.
        if (!room.isPlaying || !isInHand(&my)) return;
        restart(kSqueeze, prefs::kAutoCardOpen.on() ? showAutoCardOpen() : showHiddenCard());
    });
}

void HiddenCard::announce() {
    fadeAllinMark(0);
    table.sound.playVoice(oneOf("/etc/hopen", 4, ran), my.seat);
    table.sound.playSound("sound_hiddenOpen");
}

void HiddenCard::fadeAllinMark(float opacity) {
    if (my.isAllin) runAction(CCFadeTo::action(seatView(my.seat).allinBettingObj, opacity, 0.25f));
}

void HiddenCard::coverCard() const {
    view_.hiddenCardCoverObj.at(restingPoint_).scaled(kRestingScale).faded(1)->show();
}

void HiddenCard::showFace() const {
    // A folded player's cards have been turned over and must not be opened again.
    if (!my.isDie) card().turned(0)->setSprite(cardFace(my.cardNum[index_]));
}

void HiddenCard::slideCoverOff() {
    isCovered_ = false;
    view_.hiddenCardCoverObj->touchable = false;
    runAction(CCMoveBy::action(view_.hiddenCardCoverObj, {1, -1}, 1));
    runAction(CCFadeOut::action(view_.hiddenCardCoverObj, 0.5f));
}

Sequence HiddenCard::showHiddenCard() {
    const Ref<Sprite>& cover = view_.hiddenCardCoverObj;
    // Set before the opening animation, so a removeHiddenCard that comes during it already leads
    // to the reveal.
    isShowHiddenCard_ = true;
    announce();
    const Vec2 shift = squeezePoint_ - kSqueezePosition;
    view_.hiddenFingerSprite.at(kFingerPosition + shift).scaled(1).turned(0);
    view_.hiddenArrowSprite.at(kArrowPosition + shift);
    view_.hiddenHandBackSprite.at(kPalmPosition + shift);
    view_.hiddenCardBackSprite.at(squeezePoint_);
    view_.hiddenCardLightPTC.at(squeezePoint_);
    for (const Ref<Node>& part : hint()) part.faded(0)->show();
    coverCard();
    co_await wait(0.2);

    view_.hiddenCardBackSprite.faded(0)->show();
    runAction(CCFadeTo::action(view_.hiddenCardBackSprite, 1, 0.3f));
    runAction(CCEaseOut::action(CCScaleTo::action(cover, 1.f, 0.3f), 5));
    runAction(CCEaseOut::action(CCMoveTo::action(cover, squeezePoint_, 0.3f), 5));
    for (const Ref<Node>& part : hint()) runAction(CCFadeIn::action(part, 0.15f));
    co_await wait(0.3);

    cover->touchable = true;
    // The face is put on only now that the cover has reached the squeeze point, and the card is
    // then laid exactly beneath it.
    showFace();
    bringCard(cover->position, 1);
    card()->depth = depth::kSqueeze;
    view_.hiddenCardLightPTC->play();
    view_.hiddenCardOpenTextSprite->show();
    // Under the same key as the squeeze, so that stop(kSqueeze) ends the arrow with it.
    run(kSqueeze, hiddenCardPushAni());
    table.turns.showNextTurn(kSqueezeTurnSeconds);
    co_await wait(kSqueezeSeconds);
    removeHiddenCard();
}

Sequence HiddenCard::hiddenCardPushAni() {
    constexpr float kActionTime = 0.8f;
    constexpr float kAccelRate = 1.3f;
    const Ref<Node>& arrow = view_.hiddenArrowSprite;
    // Each pass moves the arrow down and back in 1.6 seconds. The loop ends once grabCover has
    // hidden the arrow.
    while (arrow->visible) {
        runAction(CCEaseIn::action(CCMoveBy::action(arrow, {0, -0.15f}, kActionTime), kAccelRate));
        co_await wait(kActionTime);
        runAction(CCEaseOut::action(CCMoveBy::action(arrow, {0, 0.15f}, kActionTime), kAccelRate));
        co_await wait(kActionTime);
    }
}

void HiddenCard::grabCover() const {
    view_.hiddenCardLightPTC->stop();
    view_.hiddenArrowSprite->hide();
}

void HiddenCard::dragCover(Vec2 pixels) {
    if (!isShowHiddenCard_) return;
    Vec2& cover = view_.hiddenCardCoverObj->position;
    cover += pixels * kUnitsPerPixel;
    // The cover can only go right and down from the squeeze point, so pushed.x is never negative
    // and pushed.y never positive. A drag of (40, -20) pixels pushes it by (0.2, -0.1) and leaves
    // it on; 30 more to the right make 0.35 and take it off.
    cover = {std::max(cover.x, squeezePoint_.x), std::min(cover.y, squeezePoint_.y)};

    const Vec2 pushed = cover - squeezePoint_;
    view_.hiddenFingerSprite.at(kFingerPosition + (squeezePoint_ - kSqueezePosition) + pushed * Vec2{0.4f, 0.1f})
        .scaled(1, cover.y / squeezePoint_.y)
        .turned(-20 * pushed.x);
    if (pushed.x > kOpensRightward || -pushed.y > kOpensDownward) removeHiddenCard();
}

void HiddenCard::removeHiddenCard() {
    // Only the first call gets through, whether from a drag, a tap, the time limit or the opening
    // of the final choice. Without a squeeze the call does nothing.
    if (!std::exchange(isShowHiddenCard_, false)) return;
    stop(kSqueeze);
    run(reveal());
}

Sequence HiddenCard::reveal() {
    // The squeeze may have been cut short before the face was put under the cover.
    showFace();
    // A card that takes another's place is still hidden if the squeeze ended before bringCard.
    if (!card()->visible && !my.isDie) bringCard(restingPoint_, kRestingScale);
    view_.hiddenCardLightPTC->stop();
    view_.hiddenCardOpenTextSprite->hide();
    slideCoverOff();
    for (const Ref<Node>& part : hint()) runAction(CCFadeOut::action(part, 0.15f));
    co_await wait(0.5);

    runAction(CCFadeTo::action(view_.hiddenCardBackSprite, 0, 0.3f));
    // Asked anew after each wait, because the player may fold during the reveal; a folded card is
    // left where showDie moves it.
    if (!my.isDie) {
        runAction(CCEaseIn::action(CCMoveTo::action(card(), restingPoint_, 0.5f), 7));
        runAction(CCEaseIn::action(CCScaleTo::action(card(), kRestingScale, 0.5f), 5));
    }
    table.jokboBoard.setJokboBoard();
    // The turn is shown once more for each card opened, as openSoon resets the flag.
    if (!std::exchange(alreadyShowHiddenCardNextBetting_, true)) table.turns.showNextTurn();

    if (!my.isDie) {
        co_await wait(0.5);
        table.sound.playSound("sound_cardHit", 0.6f);
    }
    // Not before it has shrunk, or the stake above it would be printed across it.
    card()->depth = depth::card(place_);
    fadeAllinMark(1);
    showMadeAni(false);
}

Sequence HiddenCard::showAutoCardOpen() {
    constexpr float kCreepSeconds = 1.2f;
    announce();
    co_await wait(0.2);

    coverCard();
    showFace();
    // A card in its own place already lies there from the deal; only one that stands in another's
    // has to be brought.
    if (place_ != index_) bringCard(restingPoint_, kRestingScale);
    runAction(CCMoveBy::action(view_.hiddenCardCoverObj, {0, -0.1f}, 1));
    co_await wait(kCreepSeconds);
    slideCoverOff();
    co_await wait(0.2);
    showMadeAni(false);
    co_await wait(0.4);

    table.jokboBoard.setJokboBoard();
    table.turns.showNextTurn(bettingTime + kCreepSeconds);
    fadeAllinMark(1);
}

Sequence HiddenCard::celebrate(bool isFirstCardMade) {
    // Three cards count only when the third has just been opened. For the first two, index_ may
    // still be that of an earlier hand, so it is not consulted.
    const bool threeCards = !isFirstCardMade && index_ == 2;
    co_await wait(0.1);
    if (my.isDie) co_return;

    const MadeHands::Celebration made = madeHands_.celebrate(my.cardNum, threeCards);
    // For the first two cards only the light is shown here; openThreeCardHand plays the voice line
    // itself.
    if (!isFirstCardMade) {
        table.sound.playVoice(made.voice, my.seat);
        if (made.glow >= Glow::Pair) table.sound.playSound("sound_cardLight");
    }
    if (made.glow == Glow::None) co_return;
    if (made.glow == Glow::Normal) co_await wait(0.15);

    // Lights from the first two cards may still be on, so all are stopped before the one for this
    // hand starts.
    hideMadeHand();
    if (made.glow == Glow::Normal) view_.madePTCObj->play();
    if (made.glow == Glow::Pair) view_.madeHighPTCObj2->play();
    if (made.glow == Glow::BrightPair) view_.madeHighPTCObj->play();
}

void HiddenCard::hideMadeHand() const {
    for (const auto& light : {view_.madePTCObj, view_.madeHighPTCObj, view_.madeHighPTCObj2}) light->stop();
}

void HiddenCard::clear() {
    // Stops a squeeze or reveal first, or its remaining steps could show again what is hidden
    // below.
    halt();
    isShowHiddenCard_ = isCovered_ = false;
    view_.hiddenCardCoverObj.hidden()->touchable = false;
    view_.hiddenCardBackSprite->hide();
    view_.hiddenCardOpenTextSprite->hide();
    for (const Ref<Node>& part : hint()) part->hide();
    view_.hiddenCardLightPTC->stop();
    hideMadeHand();
}

}  // namespace darov::table
