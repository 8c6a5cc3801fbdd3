#include "table/hand/bets.h"

#include <fmt/core.h>

#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr float kRestingScale = 0.9f;

std::string labelPicture(const User& player, bool resting) {
    if (player.isAllin) return "ingame_img_bet_allin";
    return fmt::format("ingame_img_bet_{}{}", betWord(betOfState(player.bettingState)), resting ? "_off" : "");
}

}  // namespace

void Bets::beginHand() {
    isShowOverBetting_ = false;
    if (!room.drawGame) isGovermentPopUp_ = false;
}

void Bets::showBetting(User& bettor, std::int64_t betMoney) {
    const SeatView& seat = seatView(bettor.seat);
    hand.alreadySendResultCard = hand.isHiddenTime = false;
    if (room.nextBettingNum != kNoSeat) table.turns.showBoss();
    table.turns.endTurn();

    if (bettor.bettingState == kStateDie) {
        run(showDie(bettor.seat));
    } else {
        hand.isFirstBetting = hand.isFirstCardFirstBetting = false;
        hand.lastBettingSeat = bettor.seat;
    }
    if (isRaise(bettor.bettingState)) table.buttons.dropCallReservation();

    table.pot.showTotalMoney();
    table.pot.showCallMoney();
    table.seats.showMoney(bettor);
    seat.bettingMoneyText->setText(moneyText(bettor.bettingMoney));
    if (bettor.isAllin) seat.allinBettingObj.faded(1)->show();
    table.sound.playVoice(bettingVoice(bettor, hand.isSecondCard, ran), bettor.seat);
    seat.bettingSprite->setSprite(labelPicture(bettor, false));
    restart(seat.bettingSprite->name, showBettingSprite(seat.bettingSprite, labelPicture(bettor, true)));

    if (&bettor == &my) showOwnBet();
    table.turns.showNextTurn();
    warnOfLegalCap();
    markSideBets(bettor);
    table.pot.showMovingChip(bettor.seat, betMoney, true);
    table.highLight.showMoneyHighLight();
}

void Bets::showOwnBet() {
    // The server may have acted for the player, or hand the turn straight back.
    table.buttons.clear();
    table.turns.clear();
    if (isRaise(my.bettingState)) {
        ++hand.round.raiseCount;
        table.buttons.testRaiseLimit();
        if (room.isOverBetting && my.asset > 0 && isInHand(&my) && !std::exchange(isShowOverBetting_, true)) {
            table.notices.showPopUp("다른 사용자들의 보유금액을\n초과하여 베팅할 수 없습니다.");
        }
    }
    hand.isSecondCardBetting = hand.isSecondCard;
    table.hiddenCard.removeHiddenCard();
}

void Bets::warnOfLegalCap() {
    if (my.isDie || !room.isGovermentLimit || std::exchange(isGovermentPopUp_, true)) return;
    hand.round.isRaiseLimit = true;
    table.notices.showPopUp(table.ChannelNum == kUserRoomChannel
                                ? "게임법 시행령으로 인해\n75억이상 베팅하실 수 없습니다."
                                : "게임법 시행령으로 인해\n1500억이상 베팅하실 수 없습니다.");
}

void Bets::markSideBets(const User& bettor) {
    if (isRaise(bettor.bettingState) && !(bettor.bettingState == kStatePping && room.isOverBetting)) {
        for (User* player : room.users.taken()) player->isSideBetting = player->isSideBetting || player->asset == 0;
    }
    if (bettor.isSideBetting && bettor.bettingState == kStateCall && bettor.asset == 0) {
        seatView(bettor.seat).sideBettingSpriteObj->show();
    }
}

Sequence Bets::showBettingSprite(Ref<Sprite> label, std::string restingPicture) {
    label.scaled(1)->show();
    co_await wait(0.2);
    runAction(CCEaseIn::action(CCScaleTo::action(label, kRestingScale, 0.2f), 3));
    co_await wait(0.2);
    label->setSprite(restingPicture);
}

Sequence Bets::showDie(int seat) {
    if (seat != my.seat) co_return co_await table.cards.showDie(seat);
    co_await table.openCardPick.putCardsBack();
    table.hiddenCard.hideMadeHand();
    table.leaving.isCanExit = true;
    co_await table.cards.showDie(seat);
    table.leaving.afterFold(table.buttons.dieCount());
}

void Bets::restore(const User& player) const {
    const SeatView& seat = seatView(player.seat);
    if (player.bettingState != kNotActed && !player.isBetting && !player.isDie) {
        seat.bettingSprite->setSprite(labelPicture(player, true));
        seat.bettingSprite.scaled(kRestingScale)->show();
    }
    seat.allinBettingObj.faded(1)->show(player.isAllin);
    seat.sideBettingSpriteObj->show(player.isSideBetting);
}

void Bets::removeBettingSprite() {
    for (const User* player : room.users.taken()) {
        const Ref<Sprite>& label = seatView(player->seat).bettingSprite;
        if (label->visible && !(player->isAllin && room.isPlaying)) restart(label->name, shrinkAway(label));
    }
}

Sequence Bets::shrinkAway(Ref<Sprite> label) {
    // Part of the sequence, so that a new bet on this seat ends it.
    const float from = label->scale.x;
    co_await tween(0.2f, Ease::InCubic, [&](float progress) { label.scaled(from * (1 - progress)); });
    label->hide();
}

}  // namespace darov::table
