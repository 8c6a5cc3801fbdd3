/*
 * Slides a list of hands to the row the player holds and lights it, and lets the player drag the
 * list or switch it off. A stored preference decides whether it shows. Slides and drags move the
 * same node, and both pass their height through boardShownY.
 */
#include "table/hand/jokbo_board.h"

#include "core/state/preference_keys.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr prefs::Flag kShowJokbo{"jokboOnOff", true};
constexpr int kNoRow = -1;

}  // namespace

JokboBoard::JokboBoard(Table& owner) : TableFeature(owner), view_(buildJokboBoard(table.view.space)) {
    view_.jokboButtonSprite.onTap(BIND(toggle));
    view_.jokboSprite.onDrag([this](const Drag& finger) { drag(finger); });
    showBoard(kShowJokbo.on());
}

void JokboBoard::setJokboBoard() {
    if (!room.isPlaying || !isInHand(&my)) return;
    // One card of a two-card game makes no hand yet, so there is no row to go to.
    if (!room.drawGame && !hand.isThreeCard() && !hand.isSecondCard) return slideTo(kBoardRestingY);
    // The board must not give away a card that is still being squeezed.
    if (table.hiddenCard.isCovered()) return;

    // A re-game is a hand of two cards, whatever a three-card room deals into the third.
    const int row = boardRow(my.cardNum, hand.isThreeCard() && hand.isSecondCard && !room.drawGame);
    light(row);
    slideTo(boardListY(row));
}

void JokboBoard::clear() {
    light(kNoRow);
    if (!room.isPlaying) slideTo(kBoardRestingY);
}

void JokboBoard::makeWayForChoice(bool choosing) {
    // The preference is read but not written, so the list returns afterwards only if the player
    // had it on.
    view_.jokboObj->show(!choosing && kShowJokbo.on());
}

void JokboBoard::toggle() {
    const bool shown = !view_.jokboObj->visible;
    kShowJokbo.set(shown);
    showBoard(shown);
    if (shown) setJokboBoard();
}

void JokboBoard::showBoard(bool shown) const {
    view_.jokboObj->show(shown);
    view_.jokboButtonSprite->setSprite(shown ? "ingame_btn_jokbo_off" : "ingame_btn_jokbo_on");
}

void JokboBoard::drag(const Drag& finger) {
    // A slide still under way would pull the list away from the finger.
    halt();
    float& y = view_.jokboBoardTextSpriteObj->position.y;
    // Total and delta are equal on the first move of a drag, which is when the starting height is
    // taken.
    if (finger.total == finger.delta) dragFrom_ = y;
    y = boardShownY(dragFrom_ + finger.total.y / kUnit);
}

void JokboBoard::light(int row) const {
    // Rows count from 0, so kNoRow matches none and darkens the whole list.
    for (int each = 0; const auto& text : view_.jokboBoardTextObj) text->show(each++ == row);
}

void JokboBoard::slideTo(float y) {
    runAction(CCEaseOut::action(CCMoveTo::action(view_.jokboBoardTextSpriteObj, {kBoardListX, boardShownY(y)}, 1), 5));
}

}  // namespace darov::table
