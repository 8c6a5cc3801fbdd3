#include "table/hand/betting_buttons.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/betting_order.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr float kDarkBrightness = 0.3f;

std::array<Bet, 6> storedButtonOrder() {
    constexpr std::array kById{kDie, kPping, kTadang, kCall, kQuarter, kHalf};
    std::array<Bet, 6> order{};
    std::ranges::transform(storedBettingOrder(), order.begin(), [&](int id) { return kById[id - 1]; });
    return order;
}

}  // namespace

BettingButtons::BettingButtons(Table& owner)
    : TableFeature(owner), view_(buildBettingButtons(table.view.allBettingButton, storedButtonOrder())) {
    for (int bet = 0; bet < kBetCount; ++bet) view_.bettingButtonObj[bet].onTap(BIND(choose, static_cast<Bet>(bet)));
    for (const Bet bet : kReservableBets) view_.resvButton[bet].onTap(BIND(toggleReservation, bet));
    setAllBettingButtonBlack();
}

bool BettingButtons::mayRaise() const {
    return !hand.round.isRaiseLimit && !room.isGovermentLimit && !room.isOverBetting && !otherMoneyZero(room.users, my);
}

void BettingButtons::testRaiseLimit() {
    const int allowed = room.roomState == kRoomFirstRound && !room.drawGame ? 1 : 2;
    if (hand.round.raiseCount >= allowed || my.bettingMoney >= kRaiseCeiling) hand.round.isRaiseLimit = true;
}

void BettingButtons::setBettingButton() {
    view_.bettingResvButtonObj->hide();
    if (!isInHand(&my)) return;
    const bool opens = my.isFirst && hand.isFirstBetting;
    if (reserved_ && !(reserved_ == kCall && opens)) return sendSoon(*reserved_);

    view_.bettingButtonObj[kCheck]->show(opens);
    view_.bettingButtonObj[kCall]->show(!opens);
    if (my.asset <= 0) return sendSoon(opens ? kCheck : kCall);

    testRaiseLimit();
    isMyBetting_ = true;
    light(litButtons({.opens = opens,
                      .smallOpenings = hand.isSecondCard && (!hand.isFirstCardFirstBetting || room.drawGame),
                      .mayRaise = mayRaise(),
                      .hasCalled = hand.round.isCheck,
                      .money = my.asset,
                      .callMoney = room.callMoney}));
}

void BettingButtons::light(LitButtons lit) {
    for (int bet = 0; const auto& button : view_.bettingButtonObj) {
        button->lit = lit[bet++];
        button->brightness = button->lit ? 1 : kDarkBrightness;
    }
    view_.printAmount(kHalf, lit[kHalf] ? moneyText(halfAmount(room.totalMoney, room.callMoney)) : "");
    view_.printAmount(kQuarter, lit[kQuarter] ? moneyText(quarterAmount(room.totalMoney, room.callMoney)) : "");
}

void BettingButtons::setAllBettingButtonBlack() {
    isMyBetting_ = false;
    light({});
    view_.bettingResvButtonObj->hide();
}

void BettingButtons::choose(Bet bet) {
    dieCount_ = 0;
    sendBetting(bet);
}

void BettingButtons::showTimeOut() {
    if (!isMyBetting_) return;
    ++dieCount_;
    sendBetting(kDie);
}

void BettingButtons::sendSoon(Bet bet) {
    after(0.3, [=, this] { sendBetting(bet); });
}

void BettingButtons::sendBetting(Bet bet) {
    setAllBettingButtonBlack();
    reserve({});
    ++hand.round.bettingCount;
    if (bet == kCall || bet == kCheck) hand.round.isCheck = true;
    send(MakeCode::sendBetting(bet));
}

void BettingButtons::offerReservations() {
    const int turnsInRound = hand.isSecondCard ? 3 : 2;
    if (!isInHand(&my) || my.asset <= 0 || my.isAllin || hand.round.bettingCount >= turnsInRound) return;
    if (table.hiddenCard.isShowHiddenCard()) return;

    testRaiseLimit();
    if (resvCallAsset_ < room.callMoney) dropCallReservation();
    showHalfReservation();
    view_.bettingResvButtonObj->show();
}

void BettingButtons::showHalfReservation() const {
    const bool allowed = my.asset >= room.callMoney && !hand.round.isCheck && mayRaise();
    // One that was made before things changed will still be played, so it must be possible to take it back.
    view_.resvButton[kHalf]->show(allowed || reserved_ == kHalf);
}

void BettingButtons::toggleReservation(Bet bet) {
    reserve(reserved_ == bet ? std::nullopt : std::optional(bet));
    showHalfReservation();
}

void BettingButtons::reserve(std::optional<Bet> bet) {
    reserved_ = bet;
    resvCallAsset_ = room.callMoney;
    for (const Bet each : kReservableBets) view_.resvCheckObj[each]->show(each == bet);
}

void BettingButtons::dropCallReservation() {
    if (reserved_ == kCall) reserve({});
}

void BettingButtons::closeReservations() {
    view_.bettingResvButtonObj->hide();
    reserve({});
}

void BettingButtons::clear() {
    halt();
    setAllBettingButtonBlack();
    reserve({});
}

}  // namespace darov::table
