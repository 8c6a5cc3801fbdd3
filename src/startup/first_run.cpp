/*
 * Leads a new player from the terms to the account notice and on to the login. With every consent
 * on, CheckTermAgree opens the notice; otherwise it shows a warning, after which
 * LoadingManager::continueAfterWarning brings the terms back. The notice either hands over to
 * LoginExchange or quits the application.
 */
#include "startup/first_run.h"

#include <algorithm>

#include "core/screens/loading_screen.h"
#include "core/services/quit.h"
#include "platform/host/host.h"
#include "startup/login_exchange.h"
#include "startup/terms_texts.h"
#include "startup/warning_texts.h"

namespace darov {

FirstRun::FirstRun(const Ref<PopUpLayer>& popUps, LoadingScreen& screen, LoginExchange& login)
    : terms_(buildTermsView(popUps)),
      notice_(popUps->add<MessagePopUp>(MessageStyle{.cancel = "종료", .size = {620, 320}})),
      screen_(screen),
      login_(login) {
    terms_.confirm.onTap(BIND(CheckTermAgree));
    notice_->ok.onTap(BIND(LoginBtn_Touch));
    notice_->cancel.onTap(BIND(CloseSignUpPopUp));
}

void FirstRun::ShowTermPopUp() {
    terms_.columns[0].setText(termsOfService());
    terms_.columns[1].setText(privacyPolicy());
    // Runs at each opening, so a consent that was switched off is on again when the terms return
    // after a refusal.
    for (const TermsColumn& column : terms_.columns) column.consent->setOn(true);
    terms_.panel->setIn(true);
}

void FirstRun::CheckTermAgree() {
    // The panel goes first, since either outcome brings up another pop-up.
    terms_.panel->setIn(false);
    const auto agreed = [](const TermsColumn& column) { return column.consent->isOn(); };
    if (std::ranges::all_of(terms_.columns, agreed)) return ShowSignUpPopUp();
    screen_.ShowWarningPopUp(kWarningTermsRefused);
}

void FirstRun::ShowSignUpPopUp() {
    const Platform platform = host().platform();
    // Any platform besides these two is named as a test account.
    const std::string account = platform == Platform::Android  ? "구글"
                                : platform == Platform::IPhone ? "게임센터"
                                                               : "테스트";
    notice_->show("로그인", account + " 계정으로 로그인 합니다.");
}

void FirstRun::LoginBtn_Touch() {
    notice_->moveOut();
    login_.SuccessGoogleLogin();
}

void FirstRun::CloseSignUpPopUp() {
    notice_->moveOut();
    quitApplication();
}

}  // namespace darov
