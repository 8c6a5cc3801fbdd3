/*
 * Carries the player from the filled form to a renewed login. RequestAdultPass checks the entries,
 * copies them to submitted_ and opens the prompt for the six digits on display; the right digits
 * start PostRequest, whose answer supplies svc_tx_seqno and opens the text-message prompt.
 * WaitForRequestSms returns that number with the code and, on success, sets User::Adult_Pass and
 * logs in again. Both requests read submitted_ and not form_, so later edits stay out of an
 * attempt under way. They run under fixed names, by which a new attempt can stop an old one and a
 * repeated tap can be ignored.
 */
#include "startup/adult_verification.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/user.h"
#include "platform/device/browser.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "startup/login_exchange.h"

namespace darov {
namespace {

// The names under which the two sequences run. stop, restart and running must be given the same
// name as the sequence they are meant for.
constexpr const char* kRequestCode = "PostRequest";
constexpr const char* kConfirmCode = "WaitForRequestSms";
constexpr double kRelayTimeoutSeconds = 10;

constexpr const char* kAskForDigits = "*보안숫자를 입력해 주세요.";
constexpr const char* kCheckTheCode = "인증번호를 확인하시길 바랍니다.";

// One action for each row, in row order. The row number plus one becomes the code in the form, so
// this order, the rows in buildAdultView and the codes in AdultForm have to change together.
constexpr std::array kNationalityActions{"SelectKorean", "SelectForeiger"};
constexpr std::array kCarrierActions{"Select_SK", "Select_KT", "Select_LG", "Select_SK2", "Select_KT2", "Select_LG2"};
/// Beside each consent.
constexpr std::array kTermsPages{"/provisionHs3.jsp", "/provisionHs5.jsp", "/provisionHs1.jsp", "/provisionHs2.jsp"};

// PostRequest asks for page 2 and WaitForRequestSms for page 3; the number goes straight into the
// page's name.
std::string relayPage(int number) {
    return fmt::format("{}/zarvekVerify/darov2_hs_cnfrm_embed{}.jsp", Deployment::Instance().relayBase, number);
}

bool succeeded(const HttpResponse& answer) {
    // Never the body, which may repeat what was sent.
    if (!answer.ok) logWarning("the verification relay failed: {}", answer.error);
    return answer.ok;
}

}  // namespace

AdultVerification::AdultVerification(const Ref<PopUpLayer>& popUps, LoginExchange& login)
    : view_(buildAdultView(popUps)), login_(login) {
    bindForm();

    // The start-up scenes leave the back key alone: only each pop-up's own button closes it.
    view_.security.confirm.onTap(BIND(SecurityNumber_Okay_Btn));
    view_.security.panel->closeButton().onTap(BIND(closeSecurityNumberPopUp));
    // Submitting the text field does the same as the confirm button, so both ways pass through one
    // check. The text-message prompt is wired alike.
    view_.security.input->onSubmit = [this] { SecurityNumber_Okay_Btn(); };
    view_.otherDigits.onTap(BIND(ResetRandomNum));

    view_.sms.confirm.onTap(BIND(SendSms));
    view_.sms.panel->closeButton().onTap(BIND(closeSmsPopUp));
    view_.sms.input->onSubmit = [this] { SendSms(); };

    view_.message->ok.onTap(BIND(closeAdultOneButtonPopUp));
}

void AdultVerification::bindForm() {
    view_.man.onTap({"SelectSexMan", [this] { chooseSex(1); }});
    view_.woman.onTap({"SelectSecGirl", [this] { chooseSex(0); }});

    view_.nationality.button.onTap({"SelectForeigerButton", [this] { toggleList(view_.nationality); }});
    for (std::size_t index = 0; index < kNationalityActions.size(); ++index) {
        // index is captured by value, so each row keeps its own number after the loop has moved
        // on.
        view_.nationality.rows[index].onTap({kNationalityActions[index], [=, this] { chooseNationality(index); }});
    }
    view_.carrier.button.onTap({"Select_TelecomButton", [this] { toggleList(view_.carrier); }});
    for (std::size_t index = 0; index < kCarrierActions.size(); ++index) {
        view_.carrier.rows[index].onTap({kCarrierActions[index], [=, this] { chooseCarrier(index); }});
    }

    for (std::size_t index = 0; index < kTermsPages.size(); ++index) {
        const std::string url = Deployment::Instance().termsHost + kTermsPages[index];
        // url is copied into the action because the local string is gone when this pass of the
        // loop ends.
        view_.termsButtons[index].onTap(
            {fmt::format("OpenUrlTerms{}", index + 1), [url] { host().devices().browser().open(url); }});
    }

    view_.confirm.onTap(BIND(RequestAdultPass));
    // This button does not close the form; CloseAdultPopUp only shows why verification is needed.
    view_.AdultPopUp->closeButton().onTap(BIND(CloseAdultPopUp));
    view_.support.onTap({"Send_Email", Send_Email});
}

void AdultVerification::showAdultPopUp() {
    view_.AdultPopUp->moveIn();
}

void AdultVerification::chooseSex(int sexvalue) {
    form_.sexvalue = sexvalue;
}

void AdultVerification::toggleList(const DropDown& list) {
    // Read before closeLists, which folds this list too. Otherwise a tap on an open list would
    // find it closed and unfold it again. Folding both first also keeps the two lists from being
    // open together.
    const bool wasOpen = list.isOpen();
    closeLists();
    list.setOpen(!wasOpen);
}

void AdultVerification::closeLists() {
    view_.nationality.setOpen(false);
    view_.carrier.setOpen(false);
}

void AdultVerification::chooseNationality(std::size_t index) {
    // Row 0 becomes 1, Korean national, and row 1 becomes 2, foreigner.
    form_.foreigner_value = static_cast<int>(index) + 1;
    view_.nationality.choose(index);
}

void AdultVerification::chooseCarrier(std::size_t index) {
    // Counting from 1 keeps 0 for "not chosen yet", which findFormFault refuses.
    form_.telecom_value = static_cast<int>(index) + 1;
    view_.carrier.choose(index);
}

void AdultVerification::RequestAdultPass() {
    closeLists();
    // Sex, nationality and carrier reached form_ when they were tapped; the text fields and
    // consents are read only now.
    form_.name = view_.name_input->text();
    form_.birthday = view_.birthday_input->text();
    form_.phone = view_.phone_number_input->text();
    for (std::size_t index = 0; index < form_.consents.size(); ++index) {
        form_.consents[index] = view_.consents[index]->isOn();
    }
    // A fault ends the attempt here, before submitted_ is changed or the prompt is opened.
    if (const auto fault = findFormFault(form_, toLocal(now()).year)) return fault->showIn(*view_.message);

    // An answer to an earlier attempt would not belong to these entries.
    stop(kRequestCode);
    // The later request sends this phone number again beside the code, so it must stay the one the
    // first request named, even if the field has been edited since.
    submitted_ = form_;
    view_.security.input->setText("");
    view_.security.hint->setText(kAskForDigits);
    ResetRandomNum();
    view_.security.panel->moveIn();
}

void AdultVerification::CloseAdultPopUp() {
    view_.message->show("성인인증 필요", "게임이용을 위하여 성인인증이 필요합니다.");
}

void AdultVerification::Send_Email() {
    const DeviceIdentity& device = host().devices().identity();
    const std::string subject = User::Instance().id + " 님의 성인인증 문의하기";
    const std::string body = fmt::format(
        "이곳에 문의사항을 작성해주세요.\n\n\n\n\n\n\n\n"
        "*********************\nModel : {}\nOS : {}\nVersion : {}\n*********************",
        device.model, device.systemName, Darov::Instance().GameVersion);
    // Subject and body hold spaces, line breaks and Korean text, and an id or model name could
    // hold "&"; unencoded, these would break the address or cut the text short.
    host().devices().browser().open(fmt::format("mailto:{}?subject={}&body={}", Deployment::Instance().supportAddress,
                                                percentEncode(subject), percentEncode(body)));
}

void AdultVerification::ResetRandomNum() {
    // Padded with zeros, so 42 is shown as 000042 and there are always six characters to type
    // back.
    view_.random_num_label->setText(fmt::format("{:06}", host().random().between(0, 999'999)));
}

void AdultVerification::SecurityNumber_Okay_Btn() {
    const CodePrompt& prompt = view_.security;
    if (prompt.input->text().empty()) return prompt.hint->setText(kAskForDigits);
    // The label is the only place where the expected digits are kept, and the two are compared as
    // text, so leading zeros count. After a wrong entry the same digits stay on display until the
    // player asks for others.
    if (prompt.input->text() != view_.random_num_label->text()) {
        prompt.input->setText("");
        return prompt.hint->setText("*보안숫자가 틀렸습니다.\n*보안숫자를 정확히 입력해 주세요.");
    }
    restart(kRequestCode, PostRequest());
    closeSecurityNumberPopUp();
}

void AdultVerification::closeSecurityNumberPopUp() {
    view_.security.panel->moveOut();
}

Sequence AdultVerification::PostRequest() {
    // WaitForRequestSms has no such test of its own: its prompt is opened only at the end of this
    // sequence, after the address has passed here.
    if (!isSafeRelay(Deployment::Instance().relayBase)) {
        co_return logWarning("the verification relay is not an https address, so nothing was sent to it");
    }
    // All values travel as text. The carrier is padded to two digits, so code 1 is sent as "01".
    const FormFields fields{{"name", submitted_.name},
                            {"birthday", submitted_.birthday},
                            {"sex", std::to_string(submitted_.sexvalue)},
                            {"nation", std::to_string(submitted_.foreigner_value)},
                            {"tel_com_cd", fmt::format("{:02}", submitted_.telecom_value)},
                            {"mbphn_no", submitted_.phone},
                            {"sms_re_snd_yb", "N"}};
    const HttpResponse answer = co_await httpPostForm(relayPage(2), fields, kRelayTimeoutSeconds);
    if (!succeeded(answer)) co_return;

    const auto number = transactionNumber(answer.body, toLocal(now()).year);
    // An answer without the success code and one without a full number end alike: the form stays
    // open and the player is asked to look over the entries.
    if (!number) co_return view_.message->show("성인인증 오류", "입력하신 내용을 확인하시기 바랍니다.");
    // Kept in a member because the request that sends it back is a separate sequence, started by a
    // later tap.
    svc_tx_seqno = *number;
    view_.sms.input->setText("");
    view_.sms.panel->moveIn();
}

void AdultVerification::SendSms() {
    // A second tap would spend one of the five tries, or undo a success with "start again".
    if (running(kConfirmCode)) return;
    const std::string code = view_.sms.input->text();
    if (code.empty() || CheckingSpecialText(code)) return view_.message->show("인증번호 오류", kCheckTheCode);
    run(kConfirmCode, WaitForRequestSms(code));
}

void AdultVerification::closeSmsPopUp() {
    view_.sms.panel->moveOut();
}

// The code is taken by value: a coroutine keeps its parameters in its own frame, while a reference
// would point to a local of SendSms that is gone during the wait.
Sequence AdultVerification::WaitForRequestSms(std::string code) {
    const FormFields fields{{"svc_tx_seqno", svc_tx_seqno}, {"mbphn_no", submitted_.phone}, {"sms_cert_no", code}};
    const HttpResponse answer = co_await httpPostForm(relayPage(3), fields, kRelayTimeoutSeconds);
    if (!succeeded(answer)) co_return;

    // The answer is searched for a known code or sentence, and the first match in this order
    // decides. A mismatch or an invalid character leaves the prompt open for another try with the
    // same transaction number. Too many tries or an unknown answer closes it, which leaves the
    // player at the form to start over.
    const auto says = [&answer](std::string_view text) { return answer.body.find(text) != std::string::npos; };
    if (says("B000")) {
        User::Instance().Adult_Pass = true;
        view_.AdultPopUp->moveOut();
        closeSmsPopUp();
        view_.message->show("성인인증 완료", "성인인증이 완료되었습니다.");
        login_.logInAgain();
    } else if (says("B131")) {
        view_.message->show("인증번호 불일치", kCheckTheCode);
    } else if (says("B130")) {
        closeSmsPopUp();
        view_.message->show("인증번호 오류 입력 횟수 초과",
                            "\n\n잘못된 인증번호를 5회 입력하여\n성인 인증이 취소 되었습니다.\n");
    } else if (says("SMS인증번호에 유효하지 않은 문자열이 있습니다.")) {
        view_.message->show("인증번호 오류", kCheckTheCode);
    } else {
        closeSmsPopUp();
        view_.message->show("인증번호 오류", "처음부터 다시 시도해 주시길 바랍니다.");
    }
}

void AdultVerification::closeAdultOneButtonPopUp() {
    view_.message->moveOut();
}

}  // namespace darov
