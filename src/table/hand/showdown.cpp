/*
 * Leads from the server's result to the winner display. showResult stops what is running,
 * endBetting closes the betting displays and waits until an open card pick has returned its cards,
 * and cardOpen then turns up and announces one hand after another. The pick has to be finished
 * first because turnUp moves the same cards.
 */
#include "table/hand/showdown.h"

#include "table/rules/jokbo_grade.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {

void Showdown::showResult() {
    halt();
    table.deal.stopAll();
    table.handEnd.beginResult();
    // With a winner the bets are set to zero, and their amounts are kept in bettingMoneyForSound.
    // Without one they stay as they are.
    if (room.winnerSeat != kNoSeat) {
        for (User* player : room.users.taken()) player->bettingMoneyForSound = std::exchange(player->bettingMoney, 0);
    }
    run(endBetting());
}

Sequence Showdown::endBetting() {
    table.hiddenCard.removeHiddenCard();
    table.hiddenCard.hideMadeHand();
    table.finalPair.clear();
    table.turns.clear();
    table.buttons.clear();
    table.bets.removeBettingSprite();
    for (const SeatView& slot : table.view.slots) slot.markBubbleBackSprite->hide();
    co_await table.openCardPick.putCardsBack();

    if (!room.isAllDie) co_await cardOpen();
    table.handEnd.showWinner();
}

Sequence Showdown::cardOpen() {
    Announcer announcer;
    for (const int seat : seatsInHand(room.users, hand.lastBettingSeat)) {
        const User* player = room.users[seat];
        // The waits in this loop let the room change, so the seat is checked again when its turn
        // comes. The two cards read below need a list that is not empty.
        if (!isInHand(player) || player->winCards.empty()) continue;
        turnUp(*player);

        const int grade = JokboGrade::getJokboGrade(player->winCards[0], player->winCards[1]);
        const Announcer::Announcement said = announcer.announce(grade, player->winPoint, ran);
        const SeatView& view = seatView(seat);
        view.jokboBack->setSprite(jokboPlate(player->winPoint));
        view.jokboTextImg->setSprite(jokboText(grade));
        co_await wait(0.4);

        // The player may have gone during the wait, so the seat is read afresh and the earlier
        // pointer is not used again.
        if (isInHand(room.users[seat])) {
            view.jokboBack->show();
            if (said.glow != Glow::None) (said.glow == Glow::BrightPair ? view.brightPairGlow : view.pairGlow)->play();
        }
        co_await wait(0.1);
        table.sound.playVoice(said.voice, seat);
        // A hand takes 0.4 + 0.1 + 0.5 = 1 second; three hands and the closing pause take four.
        co_await wait(0.5);
    }
    co_await wait(1);
}

// The cards are gathered face down, and the two that count come out of the stack.
void Showdown::turnUp(const User& player) {
    Cards& deck = table.cards;
    const auto& cards = deck.of(player.seat);
    const bool own = &player == &my;
    const float gathered = own ? 0.25f : 0.2f;
    const int slot = slotOf(player.seat);

    for (int index = 0; index < std::ssize(cards); ++index) {
        const Cards::Card& card = cards[index];
        // A result can overtake the deal, or follow a pause that cleared the table.
        if (index < 2 && !card->visible) deck.place(player.seat, index, 2, 0);
        card->depth = depth::card(index);
        // The player's own cards are turned face down on the way, the third first: the delays are
        // 0.06, 0.03 and 0 seconds.
        if (own) runAfter(0.06f - 0.03f * static_cast<float>(index), deck.cardFlipingFast(card, cardBackName));
        runAction(CCEaseIn::action(CCMoveTo::action(card, firstCardPosition[slot], 0.2f), 5));
    }

    // The cards are captured by copy because this runs after turnUp has returned.
    after(gathered, [cards] {
        cards[0]->setSprite(cardBackName);
        cards[2]->hide();
    });
    // The faces come from winCards, so the first two sprites show the cards that count, whichever
    // they were dealt as.
    for (const int index : {0, 1}) runAfter(gathered, deck.cardFliping(cards[index], cardFace(player.winCards[index])));
    runAfter(gathered, CCEaseOut::action(CCMoveTo::action(cards[1], secondCardPosition[slot], 0.15f), 5));
}

}  // namespace darov::table
