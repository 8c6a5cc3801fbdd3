/*
 * Runs both sides of a vote to remove a player. The kick button toggles a chooser, whose list is
 * filled from the taken seats when it is opened; picking a row stores its seat and name, and
 * propose() checks both against the room before sending. Somebody else's proposal arrives as a
 * Question, whose answer goes straight to the server. An unanswered one sends nothing, since
 * silenceMeansNo stays false.
 */
#include "table/room/kick_vote.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "table/table.h"

namespace darov::table {
namespace {

void copyPicture(const Sprite& from, Sprite& to) {
    to.setSprite(from.spriteName());
    if (from.image()) to.setImage(from.image());
}

}  // namespace

KickVote::KickVote(Table& owner)
    : TableFeature(owner),
      view_(buildKickChooser(table.view.front)),
      vote_(owner, buildKickQuestion(table.view.space),
            {.deafSeconds = 0.5f, .answered = [](bool yes) { send(MakeCode::RequestKickAgree(yes)); }}) {
    table.view.kickButtonObj.onTap(BIND(toggleChooser));
    view_.kickSelectObj.node.onPress(BIND(showKickList));
    view_.selectBarCloseCursor.onPress(BIND(showList, false));
    // Rows are bound once by index; which seat a row stands for changes each time showKickList()
    // runs.
    for (int row = 0; row < std::ssize(kickListRealSeat_); ++row)
        view_.kickUserListObj[row].node.onPress(BIND(select, row));
    view_.kickOkButton.onTap(BIND(propose));
    view_.kickNoButton.onTap(BIND(removeKickopup));
}

void KickVote::toggleChooser() {
    // Closing comes before the shutdown check, so an open chooser can still be put away after the
    // announcement.
    if (removeKickopup()) return;
    if (!Darov::Instance().ServerOutOhMyGod) showKickPopUp();
}

void KickVote::showKickPopUp() {
    table.notices.dropIn(view_.kickPopUpObj);
    // Must follow dropIn(), which calls hideChooser() and so clears this flag.
    isShowKickPopup_ = true;
    kickSelectedUserSeat_ = kNoSeat;
    view_.kickSelectObj.nickname->setText("유저 선택하기");
    view_.kickSelectObj.picture->setSprite({});
    view_.kickUnselectedSpriteObj->show();
    showList(false);
}

bool KickVote::removeKickopup() {
    if (!std::exchange(isShowKickPopup_, false)) return false;
    table.notices.slideOut(view_.kickPopUpObj);
    return true;
}

void KickVote::hideChooser() {
    isShowKickPopup_ = false;
    view_.kickPopUpObj.node->hide();
}

void KickVote::showList(bool shown) const {
    view_.showList(shown);
}

void KickVote::showKickList() {
    // Rows left from a fuller table would otherwise stay visible below the new ones.
    for (const auto& row : view_.kickUserListObj) row.node->hide();
    for (int index = 0; const User* player : room.users.taken()) {
        // Skipping the player does not advance index, so the rows have no gap: with A, the player
        // and B seated, A gets row 0 and B row 1. The seat array has room for four others.
        if (player == &my) continue;
        const KickChooserView::Row& row = view_.kickUserListObj[index];
        kickListRealSeat_[index++] = player->seat;
        row.nickname->setText(player->nickname);
        copyPicture(*seatView(player->seat).avatarTexture, *row.picture);
        row.node->show();
    }
    showList(true);
}

// From the row and not the seat, which somebody else may have taken since the list was filled.
void KickVote::select(int row) {
    kickSelectedUserSeat_ = kickListRealSeat_[row];
    view_.kickSelectObj.nickname->setText(view_.kickUserListObj[row].nickname->text());
    copyPicture(*view_.kickUserListObj[row].picture, *view_.kickSelectObj.picture);
    view_.kickUnselectedSpriteObj->hide();
    showList(false);
}

void KickVote::propose() {
    if (!isShowKickPopup_) return;
    removeKickopup();
    // Confirming without a choice just closes the chooser and uses up no proposal.
    if (kickSelectedUserSeat_ == kNoSeat) return;

    const User* accused = room.users[kickSelectedUserSeat_];
    // The seat alone is not enough. If A was picked at seat 2, left, and B sat down there, the
    // names differ and B is not accused.
    if (!accused || accused->nickname != view_.kickSelectObj.nickname->text()) {
        return table.notices.showPopUp("선택하신 이용자가 현재 존재하지 않습니다.");
    }
    // Counted down here at once, because showCornerButtons() shows the kick button again only
    // while this is above zero.
    if (my.kickVoteRemainCount > 0) --my.kickVoteRemainCount;
    table.view.kickButtonObj->hide();
    send(MakeCode::RequestKick(accused->seat));
}

void KickVote::showKickAgreePopup(const User& accused) {
    vote_.ask(accused.nickname + "님의 강퇴를\n동의하시겠습니까?");
}

}  // namespace darov::table
