/*
 * Asks for a nickname, checks it on the device, and sends the sign-up through LoginExchange, whose
 * watchdog then covers the reply. A name that fails a check leaves the panel open with the reason;
 * one that passes moves the panel out.
 */
#include "startup/nickname_entry.h"

#include "core/net/make_code.h"
#include "core/state/user.h"
#include "core/text/name_rules.h"
#include "platform/scene/markup.h"
#include "startup/login_exchange.h"

namespace darov {
namespace {

/// Clear of the on-screen keyboard, and at rest.
constexpr Vec2 moveGo{0, 200};
constexpr Vec2 moveBack{0, 0};

}  // namespace

NicknameEntry::NicknameEntry(const Ref<PopUpLayer>& popUps, LoginExchange& login)
    : view_(buildNicknameView(popUps)), login_(login) {
    view_.confirm.onTap(BIND(SendNickname));
    view_.NicknameInput->onSubmit = [this] { SendNickname(); };
    view_.NicknameInput->onFocus = [this](bool focused) { MoveNicknamePanel(focused ? moveGo : moveBack); };
}

void NicknameEntry::LackNickname() {
    after(0.2, [this] { view_.panel->moveIn(); });
}

void NicknameEntry::askAgain() {
    view_.NicknameInput->setText("");
    LackNickname();
}

void NicknameEntry::SendNickname() {
    const Ref<Label>& refusal = view_.nickname_warning_label;
    // The checks and the request use the stripped text, so input made only of markup counts as
    // empty.
    const std::string nickname = stripMarkup(view_.NicknameInput->text());
    if (nickname.empty()) return refusal->setText("*닉네임을 입력해 주세요.");
    if (!checkHangle(nickname)) {
        view_.NicknameInput->setText("");
        return refusal->setText("*한글,영어,숫자만 입력 가능합니다.");
    }
    // Unlike after a wrong character, the input is kept here, so the player can edit the name.
    if (checkBanNickname(nickname)) return refusal->setText("*사용할 수 없는 단어가 포함되어 있습니다.");

    view_.panel->moveOut();
    User::Instance().nickname = nickname;
    login_.request(MakeCode::RequestSignUp(nickname, ""));
}

void NicknameEntry::MoveNicknamePanel(Vec2 position) {
    // Focus can also change while the panel is out; moving it then would bring it back into view.
    if (view_.panel->isIn()) view_.panel->moveTo(position, 0.1f);
}

}  // namespace darov
