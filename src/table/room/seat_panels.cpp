/*
 * Fills and clears the seats' panels from the room's User records, and asks for a player's details
 * when a slot's picture is pressed. Seats are numbered by the room and slots by their place on the
 * screen, so slotOf and seatView translate between them. An arrival clears the panel before
 * filling it, while a departure clears it and then sets the marks that depend on who remains.
 * Pictures load and hourglasses turn in sequences that wait without holding up their callers.
 */
#include "table/room/seat_panels.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/services/profile_photo.h"
#include "core/state/medals.h"
#include "table/table.h"

namespace darov::table {

SeatPanels::SeatPanels(Table& owner) : TableFeature(owner) {
    for (int slot = 0; slot < kSeatCount; ++slot) {
        // The slot is captured by value, since the loop variable is gone by the time of a press.
        // Who sits there is looked up at the press, so an empty slot sends nothing.
        table.view.slots[slot].trophySprite.onPress(
            {"border" + std::to_string(slot), [=, this] { requestUserInfo(slot); }});
    }
}

void SeatPanels::requestUserInfo(int slot) const {
    for (const User* player : room.users.taken()) {
        if (slotOf(player->seat) == slot) send(MakeCode::RequestUserInfo(player->seat));
    }
}

void SeatPanels::userIn(int seat) {
    // Clears the hand, stake and chat balloon a former occupant may have left, which showPanel
    // does not touch.
    hidePanel(seat);
    // The player must already be stored in the room, because the entry is dereferenced unchecked.
    showPanel(*room.users[seat]);
    runAction(CCFadeIn::action(seatView(seat).userBackSprite.faded(0), 0.25f));
    // During a hand the newcomer is marked as waiting. Between hands it is the player's own mark
    // that goes, as there is now somebody to play with.
    setWaiting(room.isPlaying ? seat : my.seat, room.isPlaying);
}

void SeatPanels::userOut(int seat) {
    hidePanel(seat);
    if (room.drawGame) table.highLight.setLit(seat, false);
    // The leaver is still counted, so 2 means that one player stays behind.
    if (getUserCount() == 2 && !hand.isGameDrawing) setWaiting(my.seat, true);
    if (my.kickVoteRemainCount > 0) table.view.kickButtonObj->show();
}

void SeatPanels::showPanel(const User& player) {
    const SeatView& seat = seatView(player.seat);
    seat.userObj->show();
    seat.userBackSprite->opacity = 1;
    seat.nicknameText->setText(player.nickname);
    showMoney(player);
    showMedal(player);
    // The own record is recognised by its address, so a copy of it would be treated as another
    // player.
    seat.kickSpriteObj->show(player.forceOut && &player != &my);
    // The high rank is tried first and the ordinary rank only if that shows nothing. The plain
    // border is left for players with neither.
    if (!showNumbered(seat.trophySprite, "ingame_img_highrank", player.highRank) &&
        !showNumbered(seat.trophySprite, "ingame_img_rank", player.rank)) {
        seat.trophySprite->setSprite("ingame_img_picborder");
    }
    restart(seat.avatarTexture->name, getProfile(player.seat, player.id, player.avatar));
}

// The id is taken by value so that the coroutine owns it while suspended. A reference could
// outlive the User it came from.
Sequence SeatPanels::getProfile(int seat, std::string id, int avatar) {
    const SeatView& view = seatView(seat);
    view.userProfileLoadingObj->show();
    co_await showAvatar(view.avatarTexture, id, avatar);
    view.userProfileLoadingObj->hide();
}

void SeatPanels::hidePanel(int seat) {
    const SeatView& view = seatView(seat);
    view.userObj->hide();
    view.chatBackSprite->hide();
    view.clearHand();
    view.clearStake();
    table.cards.remove(seat);
}

void SeatPanels::showMoney(const User& player) const {
    seatView(player.seat).moneyText->setText(moneyText(player.asset));
}

void SeatPanels::showMedal(const User& player) const {
    const Ref<Sprite>& medal = seatView(player.seat).medalSprite;
    medal->show(showNumbered(medal, "ingame_icon_medal_", getMedalLevel(player.madeAllinCount)));
}

void SeatPanels::showKickReserveSprite(int seat) const {
    if (seat != my.seat) seatView(seat).kickSpriteObj->show();
}

void SeatPanels::setWaiting(int seat, bool waiting) {
    // The mark is set before the animation starts, because showWaitingText ends as soon as it
    // finds no mark visible. One animation serves all slots, so a second waiting player joins the
    // running one.
    seatView(seat).waitingTextObj->show(waiting);
    if (waiting && !sandWatches_.running()) sandWatches_ = run(showWaitingText());
}

Sequence SeatPanels::showWaitingText() {
    const auto& slots = table.view.slots;
    // Visibility is tested once per turn of six steps, which takes 5 x 0.1 + 1 = 1.5 seconds.
    // Marks hidden midway therefore let the turn finish.
    while (std::ranges::any_of(slots, [](const SeatView& slot) { return slot.waitingTextObj->visible; })) {
        for (int angle = 30; angle <= 180; angle += 30) {
            for (const SeatView& slot : slots) slot.waitingSandWatchSpriteObj.turned(static_cast<float>(-angle));
            co_await wait(angle < 180 ? 0.1 : 1);
        }
    }
}

void SeatPanels::showCardSelectMark() const {
    for (const int seat : seatsInHand(room.users)) {
        if (seat != my.seat) showChoosing(*room.users[seat]);
    }
    // This covers the own slot and folded players too, unlike the bubbles above.
    for (const SeatView& slot : table.view.slots) slot.bettingSprite->hide();
}

void SeatPanels::showChoosing(const User& player) const {
    const SeatView& view = seatView(player.seat);
    view.markBubbleBackSprite->show();
    view.setChoiceMark(player.isCardSelect);
}

void SeatPanels::changeCardSelectMark(int seat) {
    const SeatView& view = seatView(seat);
    view.setChoiceMark(true);
    runAfter(0.2f, CCEaseIn::action(CCScaleTo::action(view.cardSelectMarkObj.scaled(1.1f), 1.f, 0.2f), 3));
}

}  // namespace darov::table
