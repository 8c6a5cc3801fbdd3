/*
 * Offers each pair of the player's three cards on a panel of its own and sends the one chosen.
 * showResultCardSelect fills the panels and starts the countdown. A tap and the end of the
 * countdown both go through choose, which sends the two cards and then closes the choice,
 * countdown included.
 */
#include "table/hand/final_pair.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "table/hand/choice_timer.h"
#include "table/table.h"

namespace darov::table {

FinalPair::FinalPair(Table& owner) : TableFeature(owner), view_(buildFinalPair(table.view.space)) {
    for (int pair = 0; pair < std::ssize(kPairs); ++pair)
        view_.panels[pair].resultJokboBackObj.onTap(BIND(choose, pair));
}

void FinalPair::showAfter(float delay, float remainTime) {
    after(delay, [=, this] { showResultCardSelect(remainTime); });
}

void FinalPair::showResultCardSelect(float remainTime) {
    // A second call while the choice is open does nothing, so it neither refills the panels nor
    // restarts the countdown.
    if (!room.isPlaying || !hand.isThreeCard() || isOpen()) return;
    table.hiddenCard.removeHiddenCard();
    table.seats.showCardSelectMark();
    // An open squeeze is closed and the marks are shown for onlookers too; the choice itself needs
    // a player in the hand whose three cards are all known.
    if (!isInHand(&my) || !std::ranges::all_of(my.cardNum, isCard)) return;

    table.bets.removeBettingSprite();
    table.chat.removeEmoticonPop();
    table.kickVote.removeKickopup();
    const int best = defaultPair(my.cardNum);
    fillPanels(best);
    table.jokboBoard.makeWayForChoice(true);
    view_.popUp->show();
    run(chooseWhenTimeIsUp(best, remainTime));
}

void FinalPair::fillPanels(int best) const {
    // The default always stands on the right.
    auto places = kPairPanelPosition;
    // With `best` 0 the first and last panels trade places; with the last index nothing moves.
    // Only the places are swapped, so a panel keeps the pair its tap was bound to.
    std::swap(places[best], places.back());

    for (int pair = 0; const FinalPairView::Panel& panel : view_.panels) {
        const int grade = pairGrade(my.cardNum, pair);
        panel.resultJokboBackObj.at(places[pair])->setSprite(jokboPlate(grade));
        for (const int side : {0, 1}) panel.resultSelectCard[side]->setSprite(cardFace(my.cardNum[kPairs[pair][side]]));
        panel.resultJokboTextSprite->setSprite(jokboText(grade));
        panel.resultHighJokboObj->show(pair++ == best);
    }
}

Sequence FinalPair::chooseWhenTimeIsUp(int pair, float remainTime) {
    co_await runChoiceTimer(view_.gauge, &table.sound, remainTime);
    choose(pair);
}

void FinalPair::choose(int pair) {
    send(MakeCode::SendResultCard(my.cardNum[kPairs[pair][0]], my.cardNum[kPairs[pair][1]]));
    hand.alreadySendResultCard = true;
    clear();
}

void FinalPair::clear() {
    halt();
    // Asked before the popup is hidden, because clear also runs when no choice was open and the
    // board has not made way.
    if (view_.popUp->visible) table.jokboBoard.makeWayForChoice(false);
    view_.popUp->hide();
    table.sound.stopTimer();
}

}  // namespace darov::table
