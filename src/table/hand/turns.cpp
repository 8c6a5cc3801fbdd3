/*
 * Shows whose turn it is to bet, with a blinking border, a countdown for the last five seconds,
 * and the matching buttons for the player. turnSeat_ is the seat whose border blinks and
 * countingSeat_ the one whose countdown runs. They let the same turn be shown again without
 * starting either twice, and endTurn resets both before another seat takes over.
 */
#include "table/hand/turns.h"

#include "platform/host/host.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr float kCountdownSeconds = 5;

}  // namespace

void Turns::showNextTurn(float remainTime) {
    const int seat = room.nextBettingNum;
    if (seat == kNoSeat) return table.buttons.closeReservations();
    const User* player = room.users[seat];
    if (!player || !player->isBetting || !room.isPlaying) return;

    if (seat != my.seat) {
        isMyBettingButton_ = false;
        table.buttons.offerReservations();
    } else if (!std::exchange(isMyBettingButton_, true)) {
        table.hiddenCard.ownTurnBegan();
        table.sound.playSound("sound_myTurn");
        table.buttons.setBettingButton();
    }
    if (!player->isAllin) seatView(seat).bettingSprite->hide();

    // The same turn shown again runs beside the display under way, which keeps its own wait: a countdown already
    // running only takes the time of whichever display comes to it.
    if (seat != turnSeat_) {
        // Stops the previous seat's border and countdown, so it has to come before the new ones
        // start.
        endTurn();
        turnSeat_ = seat;
        run(showTurnBorder(seatView(seat).turnBorderObj));
    }
    run(showBettingTurn(seat, remainTime));
}

Sequence Turns::showBettingTurn(int seat, float remainTime) {
    // With 12 seconds left it waits 7 and counts down 5; with 3 left it counts at once from 3. The
    // turn can pass during the wait, hence the check that follows.
    if (remainTime > kCountdownSeconds) co_await wait(remainTime - kCountdownSeconds);
    if (isTurnOf(seat)) co_await showTimer(seat, std::min(remainTime, kCountdownSeconds));
}

Sequence Turns::showTurnBorder(Ref<Node> border) {
    border->opacity = 0;
    co_await wait(0.05);
    border->show();
    // Hiding the border ends the blinking, which takes 1.5 seconds a cycle.
    while (border->visible) {
        runAction(CCFadeIn::action(border, 1));
        co_await wait(1);
        runAction(CCFadeOut::action(border, 0.5f));
        co_await wait(0.5);
    }
}

Sequence Turns::showTimer(int seat, float timerTime) {
    // Stored before the check below, so that a second call for the same seat hands its time to the
    // running countdown and leaves.
    timerTime_ = timerTime;
    if (std::exchange(countingSeat_, seat) == seat) co_return;
    const Badge& timer = seatView(seat).timer;
    timer.disc.scaled(1.1f)->show();
    runAction(CCEaseIn::action(CCScaleTo::action(timer.disc, 1.f, 0.2f), 5));
    table.sound.startTimer();

    for (int shown = 0; timerTime_ > 0 && isTurnOf(seat); timerTime_ -= host().deltaTime()) {
        // Rounded up, so 4.2 seconds read as 5 and the last fraction as 1, not 0. The text is set
        // only when the number changes.
        const auto seconds = static_cast<int>(std::ceil(timerTime_));
        if (std::exchange(shown, seconds) != seconds) timer.number->setText(std::to_string(seconds));
        co_await nextFrame();
    }
    timer.disc->hide();
    countingSeat_ = kNoSeat;
    // The loop also ends when the turn passes; the time-out is shown only if the player's turn is
    // still on.
    if (seat == my.seat && isTurnOf(seat)) table.buttons.showTimeOut();
}

void Turns::showBoss() const {
    if (!room.isPlaying) return;
    for (int seat = 0; seat < kSeatCount; ++seat) seatView(seat).bossSpriteObj->show(seat == room.orderNum);
}

void Turns::endTurn() {
    halt();
    // A halted showTimer does not reach its own last lines, so the seat and the disc are reset
    // here.
    countingSeat_ = turnSeat_ = kNoSeat;
    table.sound.stopTimer();
    for (const SeatView& slot : table.view.slots) {
        slot.turnBorderObj->hide();
        slot.timer.disc->hide();
    }
}

void Turns::clear() {
    endTurn();
    // endTurn leaves this flag alone because showNextTurn sets it before calling endTurn; cleared
    // there, a repeat of the player's turn would sound again.
    isMyBettingButton_ = false;
}

}  // namespace darov::table
