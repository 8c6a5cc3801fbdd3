/*
 * Rebuilds the table from the room's state after clearing what was on it. Signs, pot and seats are
 * drawn in any state; cards, bets and the turn follow only while a hand is on. restoreHand must
 * set hand.isSecondCard before it lays cards, since showCards and the list of hands depend on it.
 */
#include "table/hand/snapshot.h"

#include "table/table.h"

namespace darov::table {

void Snapshot::setRoomState() {
    table.handEnd.roomRedrawn();
    table.clearHand();
    hand.isGameDrawing = room.isPlaying;
    hand.round.isRaiseLimit = false;

    showSigns();
    showPot();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (const User* player = room.users[seat]) {
            showSeat(*player);
        } else {
            table.seats.hidePanel(seat);
        }
    }

    // The test relies on the numeric order of the room states, as do the comparisons in
    // restoreHand.
    if (room.roomState >= kRoomOpenCardPick && room.roomState <= kRoomHandOver) {
        restoreHand();
        table.leaving.sendReady();
    } else {
        // No hand is on, so everything remembered of one returns to its default, except the game's
        // name.
        hand = {.gameName = hand.gameName};
    }
}

void Snapshot::showSigns() const {
    const TableView& view = table.view;
    view.gameNameSprite->setSprite(my.gameName == kThreeCardGame ? "ingame_img_mark_3darov" : "ingame_img_mark_2darov");
    // When showNumbered reports false, the plain sign is used and the amount is written as text.
    if (!showNumbered(view.seedMoneyTextSprite, "ingame_txt_seed", room.seedMoney)) {
        view.seedMoneyTextSprite->setSprite("ingame_txt_seed");
        view.seedMoneyText->setText(moneyText(room.seedMoney));
    }
    table.jackpot.showLook(room.isJackpot);
}

void Snapshot::showPot() const {
    table.pot.showTotalMoney();
    table.pot.showCallMoney();
    // showTotalChip adds to the chips in use, so the old pile must go first or the pot would be
    // laid out twice.
    table.pot.removeChips();
    // A drawn pot stays on the table between the draw and the re-game, when no hand is being
    // played.
    if (!room.isPlaying && !room.drawGame) return;

    table.pot.showTotalChip(room.totalMoney);
    table.turns.showBoss();
    if (room.drawGame || table.ChannelNum == 5) table.highLight.showMoneyHighLight();
    if (room.drawGame && room.isPlaying) table.highLight.run(table.highLight.showHighLight(true));
}

void Snapshot::showSeat(const User& player) const {
    table.seats.showPanel(player);
    // During a hand, a player who is neither playing nor folded is waiting for the next one.
    if (room.isPlaying) return table.seats.setWaiting(player.seat, !player.isPlaying && !player.isDie);

    table.seats.setWaiting(player.seat, table.seats.getUserCount() < 2);
    if (room.isDraw49 && player.isNextDrawJoin) table.regame.restoreMark(player.seat);
}

void Snapshot::restoreHand() {
    // A re-game is dealt whole, whatever state the server gives its one round.
    const bool lastCardOut = room.roomState >= kRoomSecondRound || room.drawGame;
    // If the last card has come out or gone since the table was last drawn, the remembered round
    // is not this one and is dropped.
    if (lastCardOut != hand.isSecondCard) hand.round = {};
    hand.isSecondCard = lastCardOut;

    // Puts the open card first, as OpenCardPick leaves it: cards 3 and 7 with 7 open become 7 and
    // 3.
    if (hand.isThreeCard() && room.roomState >= kRoomFirstRound && my.openCardNum == my.cardNum[1]) {
        std::swap(my.cardNum[0], my.cardNum[1]);
    }
    for (const User* player : room.users.taken()) {
        if (!player->isPlaying) continue;
        showCards(*player);
        if (player->isDie) table.cards.setDie(*player);
        if (room.roomState >= kRoomFirstRound) {
            table.bets.restore(*player);
        } else if (player != &my && !player->isDie) {
            // Before the first round the others in the hand are still choosing their open card.
            table.seats.showChoosing(*player);
        }
    }

    if (room.roomState >= kRoomFirstRound) resumeTurn();
    if (room.roomState == kRoomFinalPair && isInHand(&my) && !hand.alreadySendResultCard) {
        table.finalPair.showResultCardSelect(room.remainTime3051);
    }
    table.jokboBoard.setJokboBoard();
}

// A two-card game has 1 card in its first round and 2 after it; a three-card game has 2 and then
// 3. Of the other players' cards only an open first one gets a face, and the rest are placed with
// 0.
void Snapshot::showCards(const User& player) const {
    // A re-game is two cards, the last of which a three-card room sends as its third.
    const int count = room.drawGame ? 2 : 1 + hand.isSecondCard + hand.isThreeCard();
    const bool oneIsOpen = hand.isThreeCard() && room.roomState >= kRoomFirstRound && !room.drawGame;
    const int lastOfRegame = hand.isThreeCard() ? 2 : 1;
    for (int index = 0; index < count; ++index) {
        const int othersFace = index == 0 && oneIsOpen ? player.openCardNum : 0;
        const int ownFace = my.cardNum[room.drawGame && index == 1 ? lastOfRegame : index];
        table.cards.place(player.seat, index, count, &player == &my ? ownFace : othersFace);
    }
}

void Snapshot::resumeTurn() {
    constexpr float kSqueezeAllowance = 4;
    if (room.roomState == kRoomFirstRound) {
        // On the first round the player's first bet is still to come only if they have not acted.
        if (my.isFirst) hand.isFirstBetting = my.bettingState == kNotActed;
    } else {
        // The first round had a bet, seen or not.
        hand.isFirstCardFirstBetting = false;
        // The player may still have their last card to look at, so the turn gets four seconds
        // more: 10 left become 14.
        if (my.isFirst && !hand.isSecondCardBetting) {
            hand.isFirstBetting = true;
            room.remainTime3051 += kSqueezeAllowance;
        }
    }
    table.turns.showNextTurn(room.remainTime3051);
}

}  // namespace darov::table
