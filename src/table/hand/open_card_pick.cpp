/*
 * Lets the player choose which of two cards to open, then turns the open cards up and starts the
 * betting. A tap or the end of the timer leads to pick, which sends the card and runs setOpenCard
 * to return both cards to the hand. settling_ holds that return, and turnUpOpenCards waits for it
 * before it moves the same cards.
 */
#include "table/hand/open_card_pick.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "table/hand/choice_timer.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr const char* kChoosing = "choose";
constexpr float kMoveSeconds = 0.3f;

}  // namespace

OpenCardPick::OpenCardPick(Table& owner) : TableFeature(owner), view_(buildOpenCardPick(table.view.space)) {}

void OpenCardPick::showFirstCardSelect() {
    // The sequence runs under a name so that putCardsBack can stop the choosing alone.
    if (room.roomState == kRoomOpenCardPick && isInHand(&my)) restart(kChoosing, choose());
}

Sequence OpenCardPick::choose() {
    table.seats.showCardSelectMark();
    view_.gauge->setLevel(1);
    view_.popUp->show();
    const auto& cards = table.cards.of(my.seat);
    for (const int index : {0, 1}) {
        const Cards::Card& card = cards[index];
        card->depth = depth::kChoice + 0.2f + 0.1f * static_cast<float>(index);
        runAction(CCEaseOut::action(CCMoveTo::action(card, firstCardSelectPosition[index], kMoveSeconds), 2.5f));
        runAction(CCEaseOut::action(CCScaleTo::action(card, 1.f, kMoveSeconds), 2.5f));
    }
    co_await wait(0.5);

    // Taps are accepted after the half-second wait, by which time the 0.3-second move to the
    // choice positions is over.
    for (const int index : {0, 1}) cards[index].onTap(BIND(pick, index));
    co_await runChoiceTimer(view_.gauge, &table.sound, 10);
    // Reached when the timer runs out without a tap: the first card is opened.
    pick(0);
}

void OpenCardPick::pick(int index) {
    send(MakeCode::SendOpenCard(my.cardNum[index]));
    settling_ = run(setOpenCard());
}

Sequence OpenCardPick::setOpenCard() {
    co_await putCardsBack();
    co_await wait(0.1);
    table.sound.playSound("sound_cardHit", 0.6f);
    co_await wait(0.15);
    table.sound.playSound("sound_cardHit", 0.6f);
}

Sequence OpenCardPick::putCardsBack() {
    // The pop-up's visibility marks an open pick. A later call, such as the one from the showdown
    // after the player has chosen, finds it hidden and leaves the cards alone.
    if (!view_.popUp->visible) co_return;
    stop(kChoosing);
    table.sound.stopTimer();
    view_.popUp->hide();
    const auto& cards = table.cards.of(my.seat);
    for (const Cards::Card& card : cards) card->touchable = false;

    for (const int index : {0, 1}) {
        const Cards::Card& card = cards[index];
        card->depth = depth::card(index);
        runAction(CCEaseIn::action(CCMoveTo::action(card, table.cards.pointOf(my.seat, index, 2), kMoveSeconds), 2.5f));
        runAction(CCEaseIn::action(CCScaleTo::action(card, kOwnCardScale, kMoveSeconds), 2.5f));
        co_await wait(0.05);
    }
}

Sequence OpenCardPick::turnUpOpenCards() {
    co_await until([this] { return !table.deal.isDealing(); });
    // The server has chosen for a player who did not.
    if (view_.popUp->visible) settling_ = run(setOpenCard());
    // Without this wait the return to the hand and the slides below would move the same cards at
    // once.
    co_await until([this] { return !settling_.running(); });

    for (const SeatView& slot : table.view.slots) slot.markBubbleBackSprite->hide();
    if (my.isBetting && my.isFirst) hand.isFirstCardFirstBetting = true;
    for (const int seat : seatsInHand(room.users)) {
        if (seat == my.seat) {
            putOpenCardFirst();
        } else {
            // Another player's open card is put on their first card; the player's own are already
            // face up and need only the right order.
            table.cards.flip(table.cards.of(seat)[0], room.users[seat]->openCardNum);
        }
    }
    co_await wait(0.3);

    table.turns.showNextTurn();
    table.jokboBoard.setJokboBoard();
}

void OpenCardPick::putOpenCardFirst() {
    const auto& cards = table.cards.of(my.seat);
    // The picture on the second card tells whether that is the open one. If so the two are
    // swapped, so the open card comes first here as it does for the other seats.
    if (cards[1]->spriteName() == cardFace(my.openCardNum)) table.cards.swapFirstTwo(my.seat);
    const auto slide = [&](int index, const PerSlot<Vec2>& points) {
        return CCEaseOut::action(CCMoveTo::action(cards[index], points[kOwnSlot], 0.2f), 5);
    };
    for (const int index : {0, 1}) {
        cards[index]->depth = depth::card(index);
        runAction(slide(index, firstCardPosition));
    }
    // Both cards meet at the first position in 0.2 seconds, and at 0.3 the second slides out to
    // its own place.
    runAfter(0.3f, slide(1, secondCardPosition));
}

void OpenCardPick::clear() {
    halt();
    view_.popUp->hide();
}

}  // namespace darov::table
