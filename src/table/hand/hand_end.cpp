/*
 * Shows the result of a hand, then clears the table and arranges the request for the next one.
 * beginResult marks the closing steps as owed, showWinner runs the display, and close ends it with
 * medals, recharges and departures. When a pause or a snapshot comes in between, cutShort does the
 * clearing and the owed departures without the display. Two flags, one for the debt and one for a
 * request made by a pause, keep these steps from being done twice.
 */
#include "table/hand/hand_end.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/money.h"
#include "table/rules/jokbo_grade.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr const char* kShortOfMoney = "보유금액이 부족하여 방에서 퇴장합니다.";
/// Runs from the result to the closing steps.
constexpr const char* kShowOutcome = "showOutcome";

}  // namespace

HandEnd::HandEnd(Table& owner) : TableFeature(owner), rechargeCount_(my.recharge) {}

void HandEnd::beginResult() {
    halt();
    isResultOwed_ = true;
}

void HandEnd::showWinner() {
    send(MakeCode::RequestGameRoomJackpotInfo());
    run(kShowOutcome, showOutcome());
}

Sequence HandEnd::showOutcome() {
    const bool draw = room.winnerSeat == kNoSeat;
    if (draw) {
        table.regame.showDrawBanner();
    } else {
        showWinnerSeat();
    }
    co_await wait(1);

    if (!draw) {
        const SpokenLine line = resultVoice(room, my, ran.between(1, 3));
        table.sound.playVoice(line.voice, line.seat);
    } else if (my.isNextDrawJoin) {
        table.sound.playVoice("/etc/49in", my.seat);
    }
    co_await linger();

    // This stops the sequence, so nothing below may wait.
    initGame();
    // Has to follow initGame, which declines any offer that is open.
    if (draw) table.regame.offer();
    close();
}

void HandEnd::showWinnerSeat() {
    const SeatView& seat = seatView(room.winnerSeat);
    // Read before removeHighLight below, since the effect and the delay of the money text still
    // depend on it.
    const bool bigPot = table.highLight.isMoneyHighLight();
    table.leaving.isCanExit = true;
    table.highLight.removeHighLight();

    seat.jokboBack->hide();
    seat.winnerBack.scaled(1.5f)->show();
    seat.winnerBack->scaleTo(1.f, 0.3f, Ease::OutBack);
    (bigPot ? seat.winBigPTCOBJ : seat.winNormalPTCObj)->play();
    const User* winner = room.users[room.winnerSeat];
    // The winner may have left the room by now; the text is then empty.
    seat.winMoneyText.faded(0)->setText(winner ? moneyText(winner->obtainAsset) : "");
    runAfter(bigPot ? 1 : 0.75f, CCFadeIn::action(seat.winMoneyText, 0.25f));

    for (const User* player : room.users.taken()) showLosses(*player);
    for (const SeatView& slot : table.view.slots) {
        slot.sideBettingSpriteObj->hide();
        slot.allinBettingObj->hide();
    }
    const bool celebrating = celebrate();
    table.pot.sweepTo(seat.winnerBack->positionIn(*table.view.space));

    table.sound.playSound("sound_moneyGet");
    // A re-game ends with its own sound in any case, another hand only if there was nothing to
    // celebrate.
    if (room.drawGame || !celebrating)
        table.sound.playSound(room.drawGame ? "sound_gameEnd_re" : "sound_gameEnd", 0.6f);
    table.sound.duckMusic(true);
}

void HandEnd::showLosses(const User& player) {
    const SeatView& seat = seatView(player.seat);
    // Recharged money is counted up once the table is clear.
    if (!player.isFreeCharge) table.seats.showMoney(player);

    // A recharge may already have refilled the asset, so isFreeCharge counts as having lost
    // everything just as an asset of 0 does.
    if (player.seat != room.winnerSeat && player.isAllin && (player.asset == 0 || player.isFreeCharge)) {
        seat.jokboBack->hide();
        seat.showAllinLost(player.ddaengMoney != 0);
    }
    if (player.ddaengMoney != 0) {
        seat.jokboBack->hide();
        seat.ddangSpriteObj->setSprite(player.isAllin ? "ingame_img_ad" : "ingame_img_daengbg");
        seat.ddangMoneyText->setText("-" + moneyText(player.ddaengMoney));
        seat.ddangSpriteObj.faded(0)->show();
        runAction(CCFadeIn::action(seat.ddangSpriteObj, 0.25f));
    }
}

bool HandEnd::celebrate() {
    std::int64_t jackpotWon = 0;
    for (const User* player : room.users.taken()) {
        // If several players carry a jackpot, the last one visited is shown. A jackpot also takes
        // precedence over the best hand.
        if (player->jackpotAsset != 0) jackpotWon = player->jackpotAsset;
    }
    const User* winner = room.users[room.winnerSeat];
    // The best hand is not celebrated when the hand was won because everybody else folded.
    const bool bestHand = !room.isAllDie && winner && winner->winPoint == JokboGrade::kBright38;
    if (jackpotWon != 0) {
        table.jackpot.showJackpot(jackpotWon);
    } else if (bestHand) {
        table.jackpot.show38Ani();
    }
    return jackpotWon != 0 || bestHand;
}

Sequence HandEnd::linger() {
    if (my.isBlock) {
        table.notices.showPopUp("설정하신 일일 손실한도 금액을 초과하여\n 게임방에서 퇴장됩니다!", true);
        co_await wait(3);
        table.leaving.leave();
    }
    co_await wait(3);
}

void HandEnd::initGame() {
    table.clearHand();
    table.regame.declineOpenOffer();
    // A table that a pause has cleared already has asked for the next hand: an end that it cut short, or that a
    // snapshot cuts short after the resume, asks for no second one, also once that one has gone out.
    const bool asked = table.leaving.readyPending() || isReadyAskedByPause_;
    // With a winner the pot and the stakes go and the ready request follows after a second. After
    // a draw both stay, and only a player who joins the re-game sends one, after three seconds.
    if (room.winnerSeat != kNoSeat) {
        table.pot.clear();
        for (const SeatView& slot : table.view.slots) slot.clearStake();
        if (!asked) table.leaving.sendReadyAfter(1);
    } else if (my.isNextDrawJoin && !asked) {
        table.leaving.sendReadyAfter(3);
    }
}

void HandEnd::cutShort() {
    // Taken and cleared in one step, so a second call still clears the table but makes no
    // departure again.
    const bool owed = std::exchange(isResultOwed_, false);
    initGame();
    // The rest of the display is lost, showdown and all, but not a departure that it would have made.
    if (!owed) return;
    if (my.isBlock) table.leaving.leave();
    if (isRechargeGiven() && rechargeEndsStay(table.ChannelNum)) table.leaving.leaveAfterRecharge();
    table.leaving.leaveIfDue();
}

void HandEnd::pause() {
    cutShort();
    // Read after cutShort, which may itself have just arranged the request.
    isReadyAskedByPause_ = table.leaving.readyPending();
}

void HandEnd::roomRedrawn() {
    // One that the next hand has overtaken leaves what it owed to that hand's end.
    if (!isBetweenHands(room)) {
        isResultOwed_ = false;
    } else if (isResultOwed_) {
        cutShort();
    }
    // Dropped last, because initGame, reached through cutShort above, still reads it.
    isReadyAskedByPause_ = false;
}

void HandEnd::close() {
    isResultOwed_ = false;
    for (const User* player : room.users.taken()) {
        table.seats.showMedal(*player);
        if (!player->isFreeCharge) continue;
        // The stake makes room for the recharge text, and the money, held back by showLosses, is
        // now counted up.
        seatView(player->seat).clearStake();
        seatView(player->seat).freeChargeTextObj->show();
        run(setMoneyTextAni(player->seat));
    }
    showRecharge();
    table.sound.duckMusic(false);
    table.leaving.leaveIfDue();
}

// Counts up by a step that grows by 4000 each frame: an asset of 10,000 shows 3, then 4,006, then
// 10,000, as the third sum of 12,009 is capped. The user is looked up anew each time, since the
// seat may empty between frames, which ends the count.
Sequence HandEnd::setMoneyTextAni(int seat) {
    std::int64_t shown = 0;
    for (std::int64_t accel = 3; room.users[seat] && room.users[seat]->isFreeCharge; accel += 4000) {
        const std::int64_t asset = room.users[seat]->asset;
        shown = std::min(saturatingAdd(shown, accel), asset);
        seatView(seat).moneyText->setText(moneyText(shown));
        if (shown == asset) break;
        co_await nextFrame();
    }
}

void HandEnd::showRecharge() {
    if (!isRechargeGiven()) {
        // No recharge was given, so a player who cannot pay the next seed money is told so. After
        // a draw nothing is said, as a re-game collects none.
        if (room.winnerSeat != kNoSeat && my.asset < room.seedMoney) table.notices.showPopUp(kShortOfMoney);
    } else if (rechargeEndsStay(table.ChannelNum)) {
        table.notices.showPopUp(kShortOfMoney);
        table.leaving.leaveAfterRecharge();
    } else {
        // Moves the mark down so that the same recharge is not announced again: from 3 to 2 it is
        // told once, and the next only when the count reaches 1.
        rechargeCount_ = my.recharge;
        table.notices.showPopUp(fmt::format("무료충전을 받았습니다.\n남은 무료충전 횟수는 {}회 입니다.", my.recharge));
    }
}

}  // namespace darov::table
