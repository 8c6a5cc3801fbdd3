/*
 * Resets the state for a new hand and runs its dealing as sequences. getCard chooses between the
 * first deal and the last card by roomState, and both start with beginRound, which wipes the
 * betting round. The first deal then goes on as a re-game, a three-card hand or a two-card hand.
 * The player's last card is not opened here but passed to hiddenCard.
 */
#include "table/hand/deal.h"

#include "table/rules/jokbo_grade.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {

void Deal::gamestart() {
    table.clearHand();
    // All of the hand's state falls back to its defaults except these two values, which are
    // carried over from the hand before.
    hand = {.gameName = hand.gameName, .lastBettingSeat = hand.lastBettingSeat};
    table.bets.beginHand();
    table.hiddenCard.beginHand();
    table.handEnd.beginHand();
    table.leaving.isCanExit = !my.isPlaying;

    room.isOverBetting = room.isDraw49 = false;
    // A re-game is played for the pot of the draw, so its chips and the limit flag stay. For the
    // same reason bettingMoney is zeroed below only if the last hand had a winner.
    if (!room.drawGame) {
        room.isGovermentLimit = false;
        table.pot.removeChips();
    }
    for (const SeatView& slot : table.view.slots) slot.clearStake();
    for (User* player : room.users.taken()) {
        player->drawJoinAsset = 0;
        player->isFreeCharge = player->isSideBetting = player->isDie = player->isAllin = false;
        if (room.winnerSeat != kNoSeat) player->bettingMoney = 0;
        if (!player->isPlaying) table.seats.showMoney(*player);
    }
}

void Deal::getCard() {
    if (!room.isPlaying) return;
    if (room.roomState == kRoomSecondRound) {
        run(dealLastCard());
    } else {
        // The handle is kept because a sequence stopped midway never gets to clear isDealing_.
        // isDealing also asks whether it still runs, so dealLastCard cannot wait for a deal that
        // is gone.
        firstDeal_ = run(dealFirstCards());
    }
}

void Deal::beginRound() {
    hand.round = {};
    hand.isGameDrawing = true;
    table.turns.clear();
    for (User* player : room.users.taken()) {
        if (isInHand(player)) player->bettingState = kNotActed;
        table.seats.setWaiting(player->seat, !player->isPlaying);
    }
    table.bets.removeBettingSprite();
}

Sequence Deal::dealFirstCards() {
    isDealing_ = true;
    beginRound();
    if (room.drawGame) co_await table.highLight.showHighLight(false);

    table.turns.showBoss();
    table.sound.playSound(room.drawGame ? "sound_gameStart_re" : "sound_gameStart", 0.5f);
    table.sound.duckMusic(true);
    // A re-game deals both of its cards in this one round, so it counts as being at the second
    // card from the start.
    hand.isSecondCard = room.drawGame;
    co_await collectSeedMoney();
    co_await dealRound(0);

    if (room.drawGame) {
        co_await openRegame();
    } else if (hand.isThreeCard()) {
        co_await openThreeCardHand();
    } else {
        co_await openTwoCardHand();
    }
    // Cleared before the closing waits, so a last card that is already due need not sit through
    // them.
    isDealing_ = false;

    // A two-card hand has shown the turn for everybody by now. The other two games return early
    // for a player who is not in the hand, so it is shown here.
    if (!isInHand(&my) && (room.drawGame || hand.isThreeCard())) {
        co_await wait(1);
        table.turns.showNextTurn();
    }
    co_await wait(1);
    table.sound.duckMusic(false);
}

Sequence Deal::collectSeedMoney() {
    for (const int seat : seatsInHand(room.users)) {
        if (!room.drawGame) {
            table.pot.showMovingChip(seat, room.seedMoney, false);
            co_await wait(0.05);
        }
        if (const User* player = room.users[seat]) table.seats.showMoney(*player);
    }
    // Only the sound gets the capped amount; the chips above are given the full seed money.
    if (!room.drawGame) table.sound.playMoney(std::min(room.seedMoney, 999'999'999));
    table.pot.showTotalMoney();
    table.pot.showCallMoney();
}

Sequence Deal::dealRound(int index, bool isLast) {
    for (const int seat : seatsInHand(room.users, room.orderNum)) {
        co_await wait(0.1);
        // Asked again after the wait, during which the player may have folded or left.
        if (!isInHand(room.users[seat])) continue;
        table.cards.deal(seat, index);
        if (seat == my.seat) dealtOwnCard(index, isLast);
    }
}

void Deal::dealtOwnCard(int index, bool isLast) {
    if (index == 0) {
        table.sound.playSound("sound_card");
        // In these games the first card stays face down until the second is dealt, and
        // openThreeCardHand or openRegame turns it. Otherwise it turns after 0.2 seconds, when its
        // flight of kDealSeconds is over.
        if (hand.isThreeCard() || room.drawGame) return;
        runAfter(0.2f, table.cards.cardFliping(table.cards.of(my.seat)[0], cardFace(my.cardNum[0])));
    } else if (isLast) {
        table.hiddenCard.openSoon(index, index);
    }
}

Sequence Deal::openTwoCardHand() {
    co_await wait(1);
    table.turns.showNextTurn();
    if (isInHand(&my)) table.sound.playVoice(firstCardVoice(my.cardNum[0], ran), my.seat);
}

Sequence Deal::openThreeCardHand() {
    co_await dealRound(1);
    co_await wait(0.5);
    if (!isInHand(&my)) co_return;

    table.cards.flip(table.cards.of(my.seat)[0], my.cardNum[0]);
    co_await wait(0.05);
    table.cards.flip(table.cards.of(my.seat)[1], my.cardNum[1]);
    co_await wait(0.25);

    // A pair or better holds the card choice back by a second for its celebration; a bright card
    // without one only adds a voice line.
    if (pairGrade(my.cardNum, 0) >= JokboGrade::kOnePair) {
        table.hiddenCard.showMadeAni(true);
        table.sound.playVoice("/etc/goodjokbo1", my.seat);
        co_await wait(1);
    } else if (isBrightCard(my.cardNum[0]) || isBrightCard(my.cardNum[1])) {
        table.sound.playVoice(oneOf("/etc/gwang", 2, ran), my.seat);
    }
    table.openCardPick.showFirstCardSelect();
}

Sequence Deal::openRegame() {
    co_await dealRound(1);
    co_await wait(0.5);
    if (!isInHand(&my)) co_return;
    table.cards.flip(table.cards.of(my.seat)[0], my.cardNum[0]);
    co_await wait(0.05);
    // Two cards for everybody; a three-card room squeezes its third id there, in the place of the second card.
    table.hiddenCard.openSoon(hand.isThreeCard() ? 2 : 1, 1);
}

Sequence Deal::dealLastCard() {
    // With everybody all-in by the ante, the server need not wait for the first deal.
    co_await until([this] { return !isDealing(); });
    // Not before the wait, or it would reset the round under a first deal that is still running.
    beginRound();
    hand.isFirstBetting = hand.isSecondCard = hand.isHiddenTime = true;
    // The last card has index 2 in a three-card hand and 1 otherwise. The flag makes dealtOwnCard
    // hand the player's own to the squeeze, which shows the next turn itself; everybody else gets
    // it below.
    co_await dealRound(hand.isThreeCard() ? 2 : 1, true);

    if (!isInHand(&my)) {
        co_await wait(1);
        table.turns.showNextTurn();
    }
    co_await wait(2);
    table.sound.duckMusic(false);
}

}  // namespace darov::table
