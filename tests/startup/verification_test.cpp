/*
 * Takes the player through the adult check that a login can demand, from the form and the security
 * digits to the texted code. Most tests script both sides: the peer answers the login with code
 * 1007, and two relay pages answer the form and the code. Helpers build on each other in the order
 * openForm(), fillForm(), requestCode(). A page must be scripted before the step that posts to it.
 * The last test calls the form's rules directly, without a game.
 */
#include <fmt/core.h>

#include "platform/io/http.h"
#include "startup/adult_rules.h"
#include "startup/start_up_test.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kSendPage = "/zarvekVerify/darov2_hs_cnfrm_embed2.jsp";
constexpr auto kConfirmPage = "/zarvekVerify/darov2_hs_cnfrm_embed3.jsp";

// The tap has to come first, because type() names no field and writes into the one in focus.
void fill(Driver& drive, std::string_view input, std::string_view text) {
    tapWhenReady(drive, input);
    drive.type(text);
}

// Sex and nationality keep their defaults here. The carrier list must be opened before an entry in
// it can be tapped.
void fillForm(Driver& drive) {
    fill(drive, "name_input", "김철수");
    fill(drive, "birthday_input", "19800229");
    fill(drive, "phone_number_input", "01055501234");
    for (const char* control : {"Select_TelecomButton", "Select_LG2", "Check_1", "Check_2", "Check_3", "Check_4"}) {
        drive.tap(control);
    }
}

void requestCode(Driver& drive) {
    tapWhenReady(drive, "RequestAdultPass");
    tapWhenReady(drive, "SecurityNumber_Input");
    // The expected digits are random, so they are read off the screen.
    drive.type(drive.find("random_num_label").text);
    drive.tap("SecurityNumber_Okay_Btn");
}

// Starts with a form page that accepts, so a test scripts that page again only when it wants
// another answer.
class Verification : public ScriptedStartUp {
protected:
    // With its dashes the transaction number fills twenty characters. The confirmation then posts
    // its seventeen digits, 20250115000000042.
    Verification() { web.page(kSendPage, "B000 / 2025-0115-0000-00042 sent"); }

    void openForm() {
        logIn();
        // logIn() has already waited for the login request, so this reply answers it and brings up
        // the form.
        peer->reply(R"({"code":1007})");
        drive().untilText("성인인증");
    }
};

TEST_F(StartUpRoad, AnAdultIsVerifiedAndGoesOnToSignUp) {
    launch();
    // Accepting the terms sends the login, so the server must demand the check before that.
    server().account().needsVerification = true;
    acceptTerms(drive());
    fillForm(drive());
    requestCode(drive());
    fill(drive(), "SmsNumberInput", standin::kVerificationCode);
    tap("SendSms");
    drive().untilText("성인인증이 완료되었습니다.");
    drive().wait(1);
    tap("closeAdultOneButtonPopUp");
    enterNickname(drive(), "어른");
    touchTitle(drive());
    // What the player entered about themselves must not turn up in the log.
    for (const char* detail : {"김철수", "19800229", "01055501234"}) EXPECT_THAT(logText(), Not(HasSubstr(detail)));
}

TEST_F(Verification, TheRelayGetsTheEntriesAndTheLoginReusesItsConnection) {
    // The answer holds the mismatch code B131 as well as B000, and B000 decides.
    web.page(kConfirmPage, "B131 B000");
    openForm();
    fillForm(drive());
    // These taps account for sex=0 and nation=2 in the expected body. The nationality list is
    // opened before its entry is chosen.
    for (const char* control : {"SelectSecGirl", "SelectForeigerButton", "SelectForeiger"}) tap(control);
    requestCode(drive());
    fill(drive(), "SmsNumberInput", "654321");
    tap("SendSms");
    // Passing the check makes the game log in again by itself. The first login said "False" and
    // the second says "True", over one connection.
    drive().until([this] { return peer->requests(20).size() == 2; });

    EXPECT_THAT(postedTo(kSendPage), ElementsAre("name=" + percentEncode("김철수") +
                                                 "&birthday=19800229&sex=0&nation=2&tel_com_cd=06"
                                                 "&mbphn_no=01055501234&sms_re_snd_yb=N"));
    EXPECT_THAT(postedTo(kConfirmPage),
                ElementsAre("svc_tx_seqno=20250115000000042&mbphn_no=01055501234&sms_cert_no=654321"));
    EXPECT_THAT(peer->requests(20), ElementsAre(HasSubstr(R"("adult":"False")"), HasSubstr(R"("adult":"True")")));
    EXPECT_EQ(peer->connections(), 1);
}

TEST_F(Verification, TheFormCannotBeLeftAndItsListsOpenOneAtATime) {
    openForm();
    for (const auto& [button, message] : {std::pair{"CloseAdultPopUp", "게임이용을 위하여 성인인증이 필요합니다."},
                                          {"RequestAdultPass", "이름을 입력해야 합니다."}}) {
        tap(button);
        drive().untilText(message);
        tap("closeAdultOneButtonPopUp");
    }
    tap("SelectForeigerButton");
    // The arrow shows a list's state: ▲ is open and ▼ is closed. Opening the carrier list has to
    // close the nationality list.
    EXPECT_TRUE(shows("내국인 ▲"));
    tap("Select_TelecomButton");
    EXPECT_TRUE(shows("내국인 ▼") && shows("통신사 ▲") && !drive().isVisible("SelectForeiger"));
    tap("Select_KT2");
    EXPECT_TRUE(shows("알뜰폰 KT ▼") && !drive().isVisible("Select_KT2"));

    tap("OpenUrlTerms2");
    tap("Send_Email");
    // The browser's list keeps the order of the taps. In the mail subject the space and the Korean
    // letters are percent-encoded.
    EXPECT_THAT(phone().browser.opened,
                ElementsAre("https://terms.example.com/provisionHs5.jsp",
                            testing::StartsWith("mailto:support@example.com?subject=test_zarvek%20%EB%8B%98")));
}

TEST_F(Verification, TheBackKeyLeavesTheFormAndEachOfItsPopUpsAsTheyAre) {
    struct Row {
        const char* popUp;
        // Leads here from the row before, whose pop-up is still open, so the rows work only in
        // this order. The first has nothing to do because openForm() has already shown the form.
        std::function<void()> open;
        /// On the pop-up, which stays in front.
        const char* control;
    };
    const Row rows[] = {
        {"the form", [] {}, "RequestAdultPass"},
        {"a message", [this] { tap("RequestAdultPass"); }, "closeAdultOneButtonPopUp"},
        {"the security digits",
         [this] {
             tap("closeAdultOneButtonPopUp");
             fillForm(drive());
             tap("RequestAdultPass");
         },
         "SecurityNumber_Okay_Btn"},
        {"the code",
         [this] {
             tap("closeSecurityNumberPopUp");
             requestCode(drive());
         },
         "SendSms"},
    };
    openForm();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.popUp);
        row.open();
        drive().until([&] { return drive().canTap(row.control); }, row.popUp);
        // Anything still under way settles before the requests are counted, so a later rise can be
        // blamed on the back key.
        drive().wait(0.5);
        const std::size_t requests = peer->requests().size();
        const std::size_t posts = web.requests().size();

        drive().back();
        drive().wait(0.5);
        EXPECT_TRUE(drive().canTap(row.control));
        EXPECT_EQ(host().sceneName(), "LoadingScene");
        // quits() waits another 0.6 s, long enough for a quit that takes effect with a delay.
        EXPECT_FALSE(quits());
        EXPECT_EQ(peer->requests().size(), requests);
        EXPECT_EQ(web.requests().size(), posts);
    }
}

TEST_F(Verification, WrongSecurityDigitsSendNothing) {
    openForm();
    fillForm(drive());
    tap("RequestAdultPass");
    fill(drive(), "SecurityNumber_Input", "wrong");
    const std::string digits = textOf("random_num_label");
    tap("SecurityNumber_Okay_Btn");
    EXPECT_EQ(textOf("explan_Label"), "*보안숫자가 틀렸습니다.\n*보안숫자를 정확히 입력해 주세요.");
    // The second tap gets the message for an empty box, which shows that the wrong entry was
    // cleared. The digits stay the same until they are reset.
    tap("SecurityNumber_Okay_Btn");
    EXPECT_EQ(textOf("explan_Label"), "*보안숫자를 입력해 주세요.");
    EXPECT_EQ(textOf("random_num_label"), digits);
    tap("ResetRandomNum");
    EXPECT_NE(textOf("random_num_label"), digits);
    EXPECT_THAT(postedTo(kSendPage), IsEmpty());
}

TEST_F(Verification, OnlyATransactionNumberLeadsToTheCode) {
    openForm();
    fillForm(drive());
    // Each row breaks one condition: a code other than B000, a number starting with 2024, a number
    // of 19 characters instead of 20, and an HTTP status of 500.
    for (const auto& [answer, status] : {std::pair{"B100 20250115000000000042", 200},
                                         {"B000 20240115000000000042", 200},
                                         {"B000 2025011500000000004", 200},
                                         {"B000 20250115000000000042", 500}}) {
        web.page(kSendPage, answer, status);
        requestCode(drive());
        drive().wait(0.5);
        EXPECT_FALSE(drive().isVisible("SmsNumberInput")) << answer;
        // The message belongs to a page that arrived but was refused. The failed request does not
        // show it, so there is no such pop-up to close in that row.
        EXPECT_EQ(shows("입력하신 내용을 확인하시기 바랍니다."), status == 200) << answer;
        if (status == 200) tap("closeAdultOneButtonPopUp");
    }
}

TEST_F(Verification, EachAnswerToTheCodeHasItsMessage) {
    openForm();
    fillForm(drive());
    // The last column tells whether the code box stays open for another try. The first two rows
    // script an accepting page, so their refusal comes from the entry itself. B130 and an unknown
    // code such as B999 send the player back to the form.
    for (const auto& [code, answer, title, stays] :
         {std::tuple{"", "B000", "인증번호 오류", true},
          {"12;4", "B000", "인증번호 오류", true},
          {"1", "B131", "인증번호 불일치", true},
          {"1", "SMS인증번호에 유효하지 않은 문자열이 있습니다.", "인증번호 오류", true},
          {"1", "B130", "인증번호 오류 입력 횟수 초과", false},
          {"1", "B999", "처음부터 다시 시도해 주시길 바랍니다.", false}}) {
        SCOPED_TRACE(fmt::format("{} {}", code, answer));
        web.page(kConfirmPage, answer);
        requestCode(drive());
        fill(drive(), "SmsNumberInput", code);
        tap("SendSms");
        drive().untilText(title);
        tap("closeAdultOneButtonPopUp");
        drive().wait(0.3);
        EXPECT_EQ(drive().isVisible("SmsNumberInput"), stays);
        // A box left open would cover the form from which the next row requests its code.
        if (stays) tap("closeSmsPopUp");
    }
    EXPECT_FALSE(User::Instance().Adult_Pass);
}

TEST_F(Verification, NothingGoesToARelayOverPlainHttp) {
    // This address reaches the test's pages, but is not one of the forms known to stay on this machine.
    options.deployment.relayBase = "http://user@" + web.url().substr(std::string_view("http://").size());
    // The relay address is changed before this call, which launches the game with it.
    openForm();
    fillForm(drive());
    requestCode(drive());
    drive().wait(1);
    EXPECT_THAT(postedTo(kSendPage), IsEmpty());

    for (const char* base : {"https://relay.example.com", "http://localhost", "http://[::1]:80/relay"}) {
        EXPECT_TRUE(isSafeRelay(base)) << base;
    }
    for (const char* base : {"http://relay.example.com", "http://127.0.0.1.example.com", "http://localhost:1@a.test"}) {
        EXPECT_FALSE(isSafeRelay(base)) << base;
    }
}

TEST(AdultForm, TheFirstFaultIsNamed) {
    // Ticks the first consents, as many as asked for, and returns the message found. "passes"
    // stands for no fault.
    const auto fault = [](const char* name, const char* birthday, const char* phone, int carrier, int consents) {
        AdultForm form{.name = name, .birthday = birthday, .telecom_value = carrier, .phone = phone};
        std::fill_n(form.consents.begin(), consents, true);
        return findFormFault(form, 2025).value_or(TitledText{.text = "passes"}).text;
    };
    // Each row satisfies the checks before the one it names, which pins their order: name,
    // birthday, phone, carrier, consents. Age is the difference in years: 2025 - 2007 = 18 is
    // refused, while 2025 - 2006 = 19 goes on to the phone number even with a birthday on 31
    // December.
    const std::pair<std::string, const char*> cases[] = {
        {fault("", "", "", 0, 0), "이름을 입력"},
        {fault("김 철수", "", "", 0, 0), "띄어쓰기 없이"},
        {fault("ㅎㄱㄷ", "", "", 0, 0), "유효하지 않은 문자열"},
        {fault("김", "", "", 0, 0), "생년월일을 입력"},
        {fault("김", "800229", "", 0, 0), "8자리로"},
        {fault("김", "1980년2월9", "", 0, 0), "숫자로"},
        {fault("김", "18991231", "", 0, 0), "생년월일을 확인"},
        {fault("김", "19801301", "", 0, 0), "생년월일을 확인"},
        {fault("김", "19800132", "", 0, 0), "생년월일을 확인"},
        {fault("김", "20070101", "", 0, 0), "19세 미만"},
        {fault("김", "20061231", "", 0, 0), "휴대폰번호를 입력"},
        {fault("김", "19000000", "010555012", 0, 0), "정확히"},
        {fault("김", "19800231", "0105550123", 0, 0), "통신사를 선택"},
        {fault("김", "19800229", "0105550123", 1, 0), "고유식별"},
        {fault("김", "19800229", "0105550123", 1, 1), "통신사 이용약관"},
        {fault("김", "19800229", "0105550123", 1, 2), "개인정보 수집"},
        {fault("김", "19800229", "0105550123", 1, 3), "본인확인서비스"},
        {fault("김", "19800229", "0105550123", 1, 4), "passes"},
    };
    for (const auto& [message, expected] : cases) EXPECT_THAT(message, HasSubstr(expected));
}

}  // namespace
}  // namespace darov
