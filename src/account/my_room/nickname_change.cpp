/*
 * Leads the player through a change of nickname. A name must pass the local checks before the
 * confirmation step shows it, and the name shown there is the one sent. Sending locks the room
 * against leaving and against new pop-ups until one of the NicknameScreen methods brings the
 * verdict and unlocks it. If the name was taken, closing the result opens the entry again.
 */
#include "account/my_room/nickname_change.h"

#include "account/click_to_close.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/user.h"
#include "core/text/name_rules.h"
#include "platform/scene/markup.h"

namespace darov::my_room {
namespace {

// The confirmation text in SendNickName spells out the 20 as well, so both must change together.
constexpr int kPrice = 20;
constexpr Vec2 kAboveKeyboard{0, 180};

}  // namespace

NicknameChange::NicknameChange(Room& room, const RecordView& record)
    : room_(room), nicknameLabel_(record.nicknameLabel), view_(buildNicknameChangeView(room.popUps, kPrice)) {
    // Makes this object the receiver of the server's verdict.
    ParseCode::Instance().myroomNickname = this;
    record.changeNickname.onTap(BIND(ShowNickNamePopUp));
    view_.submit.onTap(BIND(SendNickName));
    view_.nickname_Input->onSubmit = [this] { SendNickName(); };
    view_.nickname_Input->onFocus = [this](bool focused) { makeRoomForKeyboard(focused); };
    view_.confirm.onTap(BIND(SendToServerChangeNickname));
    view_.result->onClose(BIND(CloseOneButtonPopUp));
    clickToClose(view_.nicknameChange_PopUp, "CloseNickNamePopUp");
}

void NicknameChange::ShowNickNamePopUp() {
    if (!room_.can_popup) return;
    playButtonSound();
    view_.nickname_Input->setText("");
    showStep(false, "변경할 닉네임을 입력해주세요.", "*닉네임은 한글, 영어 6자까지 입력 가능합니다.");
    view_.nicknameChange_PopUp->open();
}

void NicknameChange::showStep(bool confirming, std::string title, std::string explanation) {
    view_.entry->show(!confirming);
    view_.confirmation->show(confirming);
    view_.nicknameChange_PopUp->setTitle(std::move(title));
    view_.explanation->setText(std::move(explanation));
}

void NicknameChange::SendNickName() {
    playButtonSound();
    // Markup goes first, so the checks see the same text that is later shown and sent. Input made
    // of nothing but markup ends up empty and is refused.
    const std::string nickname = stripMarkup(view_.nickname_Input->text());
    if (nickname.empty()) return view_.explanation->setText("*변경할 닉네임을 입력해주세요.");
    // Wrong characters clear the field, whereas a banned word below leaves the text in place to be
    // edited.
    if (!checkHangle(nickname)) {
        view_.nickname_Input->setText("");
        return view_.explanation->setText("*한글,영어만 입력 가능합니다.");
    }
    if (checkBanNickname(nickname)) return view_.explanation->setText("*사용할 수 없는 단어가 포함되어 있습니다.");

    // This label carries the checked name to the next step: SendToServerChangeNickname reads it
    // from here and not from the field.
    view_.newNickname->setText(nickname);
    showStep(true, "닉네임 변경 확인", "*닉네임 변경 시 다이아 20개가 차감됩니다.");
}

void NicknameChange::SendToServerChangeNickname() {
    // Exactly 20 is enough, 19 is not. On refusal the confirmation stays open and nothing is
    // locked or sent.
    if (User::Instance().cash < kPrice) return view_.explanation->setText("*다이아가 부족합니다.");
    setWaiting(true);
    send(MakeCode::RequestChangeNickname(view_.newNickname->text()));
    view_.nicknameChange_PopUp->setIn(false);
}

void NicknameChange::SuccessNicknameChange() {
    setWaiting(false);
    // Reads from User, which must hold the new name by the time this is called.
    nicknameLabel_->setText(User::Instance().nickname);
    room_.wallet->refresh();
    view_.result->show("닉네임 변경 성공", "닉네임이 변경되었습니다.");
}

void NicknameChange::FailNicknameChange() {
    setWaiting(false);
    // Tells CloseOneButtonPopUp to go back to the entry.
    isNicknameChange = true;
    view_.result->show("닉네임 변경 실패", "이미 존재하는 닉네임입니다.");
}

void NicknameChange::CloseOneButtonPopUp() {
    playButtonSound();
    // Clears the flag while reading it, so the result of a later success just closes.
    if (!std::exchange(isNicknameChange, false)) return view_.result->close();
    view_.result->setIn(false);
    // The entry opens only if can_popup is true; FailNicknameChange has restored it by then.
    after(0.2, [this] { ShowNickNamePopUp(); });
}

void NicknameChange::makeRoomForKeyboard(bool open) {
    // A phone takes a moment to bring its keyboard up for the first time.
    const double delay = std::exchange(Darov::Instance().isFirstKeyBoard, false) ? 0.2 : 0;
    // Drops a move still waiting, so the latest focus change wins. If the field loses focus 0.1 s
    // into the first 0.2 s delay, the upward move is cancelled and the pop-up stays down.
    stop("keyboard");
    after("keyboard", delay,
          [this, open] { view_.nicknameChange_PopUp->moveTo(open ? kAboveKeyboard : Vec2{0}, 0.1f); });
}

}  // namespace darov::my_room
