/*
 * Checks what the player sees when the login fails: refusals by the server, an account id that
 * can't be used, a missing network and servers that stay silent. A scripted peer plays the game
 * server and a fake web server the status page, while the driver moves the game's time and taps
 * its buttons. Replies and pages have to be set up before the moment the game asks for them. When
 * the server gives no answer the client turns to the status page, and the same login failure text
 * is the fallback wherever neither source explains more.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "startup/start_up_test.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Refusals = ScriptedStartUp;

constexpr auto kLoginFailed = "지금은 서버에 접속할 수 없습니다.\n잠시 후 다시 시도해 주시길 바랍니다.";

/// A host whose queue of connections is full, so that it never answers a connect: the client's attempt hangs.
class SilentHost {
public:
    SilentHost() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Points at the address itself, not at a copy, so after getsockname has filled in the port
        // the kernel chose, the fillers below connect to that port.
        const auto* place = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener_, place, size), 0);
        // On Linux a backlog of 0 still lets one connection wait, and nothing here accepts it. The
        // two fillers use up that place, and further attempts get no answer.
        EXPECT_EQ(listen(listener_, 0), 0);
        EXPECT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // The result is ignored on purpose: a non-blocking connect reports that it is still in
            // progress, and the second one is not expected to finish.
            connect(filler, place, size);
        }
    }
    // The object owns its descriptors, and a copy would close them twice.
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;
    ~SilentHost() {
        for (const int filler : fillers_) close(filler);
        close(listener_);
    }

    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::array<int, 2> fillers_{};
};

// Builds the body of a 1006 or 1015 refusal. The date selects the kind: "1" is a permanent ban, a
// date is the end of a suspension, and an empty one means a play limit. The seconds are sent as
// text and may be empty.
std::string ban(int code, const char* lastDate, int message, const char* secondsLeft) {
    return fmt::format(R"({{"code":{},"last_date":"{}","message":{},"days":"3","block_login":"{}"}})", code, lastDate,
                       message, secondsLeft);
}

TEST_F(Refusals, EachFinalRefusalIsExplainedAndEndsTheGame) {
    const std::string contact = "\n자세한 사항은 support@example.com로 문의 바랍니다.";
    // The message number picks the reason, and its meaning depends on the date. Number 8 with an
    // empty date is the daily loss limit, but with "1" it names no reason, so only the contact
    // line is left. An empty date with number 1 fits no known limit and falls back to the plain
    // login failure.
    const struct {
        std::string reply, title, text;
    } cases[] = {
        {R"({"code":1002})", "회원가입 실패",
         "회원가입에 실패했습니다.\nsupport@example.com으로 문의 하시길 바랍니다."},
        {R"({"code":1005})", "로그인 실패", kLoginFailed},
        {R"({"code":1012})", "로그인 실패", kLoginFailed},
        {R"({"code":1111,"time_text":"04:00 ~ 06:00"})", "점검중", "04:00 ~ 06:00"},
        {ban(1006, "1", 4, "60"), "계정정지", "시스템 악용 및 어뷰징으로 인해\n영구 정지되었습니다." + contact},
        {ban(1015, "1", 8, ""), "계정정지", contact},
        {ban(1015, "2025-02-01", 7, "60"), "계정정지",
         "게임 내 명칭 정책 위반 행위로 인해\n2025-02-01  까지 게임 이용이 정지됩니다." + contact},
        {ban(1006, "2025-02-01", -1, "60"), "계정정지", contact},
        {ban(1006, "", 8, "60"), "접속제한",
         "게임산업진흥법 웹보드게임 관련 시행령에 따라\n하루 게임머니 60조 이상 손실 시 24시간 동안\n"
         "게임 이용이 제한됩니다. 이점 양해 부탁드립니다."},
        {ban(1015, "", 9, "60"), "이용제한",
         "자가 이용 제한 설정으로 로그인이 불가합니다.\n남은 이용 제한 시간을 확인 하시길 바랍니다."},
        {ban(1015, "", 1, ""), "로그인 실패", kLoginFailed},
    };
    for (const auto& [reply, title, text] : cases) {
        SCOPED_TRACE(reply);
        logIn();
        peer->reply(reply);
        drive().untilText(title, 1);
        EXPECT_EQ(textOf("message"), text);
        // The explanation has to stay until it is confirmed, so the game may end only after the
        // tap.
        EXPECT_FALSE(quits());
        tap("ok");
        EXPECT_TRUE(quits());
    }
}

TEST_F(Refusals, ASuspensionCountsDownAndRestsOnItsLastSecond) {
    // 86,400 seconds are one day. After 4.5 seconds four ticks have passed, which gives 23:59:56.
    // Starting from 2, the same wait would go below zero, but the display stops at one second and
    // the button can still be tapped.
    for (const auto& [left, first, later] : {std::tuple{"86400", "1일 00시간 00분 00초", "23시간 59분 56초"},
                                             {"2", "00시간 00분 02초", "00시간 00분 01초"}}) {
        logIn();
        peer->reply(ban(1006, "2025-02-01", 1, left));
        drive().untilText(fmt::format("남은 시간 : {}", first), 0.5);
        drive().wait(4.5);
        EXPECT_TRUE(shows(fmt::format("남은 시간 : {}", later)));
        EXPECT_TRUE(drive().canTap("closeShowWarningPopUp_Time"));
    }
    logIn();
    // With no seconds left the suspension is still explained, but without a countdown.
    peer->reply(ban(1006, "2025-02-01", 1, "0"));
    drive().untilText("정지됩니다.");
    EXPECT_FALSE(shows("남은 시간"));
}

TEST_F(Refusals, AForcedUpdateOpensTheStore) {
    // The first reply names the app to open in the store. The second has no update_url, so the
    // client falls back to its own page. In both cases the game keeps running after the tap.
    for (const auto& [reply, page] :
         {std::pair{R"({"code":1008,"update_url":"darov2"})", "https://store.example.com/apps/details?id=darov2"},
          {R"({"code":1017})", "https://store.example.com/apps/darov"}}) {
        logIn();
        peer->reply(reply);
        drive().untilText("새 버전이 나왔습니다.");
        tap("CloseWarningPopUp");
        EXPECT_THAT(phone().browser.opened, ElementsAre(page));
        EXPECT_FALSE(quits() || shows("새 버전"));
    }
}

TEST_F(Refusals, ATakenNicknameIsAskedForAgain) {
    logIn();
    peer->reply(R"({"code":1003})");
    // Answers each nickname request, so the second name is refused like the first and both must
    // reach the server.
    peer->answer(10, R"({"code":1013})");
    enterNickname(drive(), "첫째");
    drive().untilText("이미 사용중인 닉네임입니다.");
    tap("CloseWarningPopUp");
    enterNickname(drive(), "둘째");
    drive().untilText("이미 사용중인 닉네임입니다.");
    EXPECT_THAT(peer->requests(10), ElementsAre(HasSubstr(R"("nickname":"첫째")"), HasSubstr(R"("nickname":"둘째")")));
}

TEST_F(Refusals, AnUnusableAccountIdNeverReachesTheServer) {
    for (const auto& [id, remedy, ends] : {std::tuple{"GoogleLoginError", "Google 계정에 로그인해야 합니다.", true},
                                           {"  ", "Google 계정에 로그인해야 합니다.", true},
                                           {"SERVICE_VERSION_UPDATE_REQUIRED", "업데이트가 필요합니다.", false}}) {
        options.host.account = id;
        launchAgain();
        drive().untilText(remedy);
        // Longer than the eleven seconds after which a silent server is explained, so an attempt
        // to connect would have shown itself by now.
        drive().wait(12);
        EXPECT_TRUE(shows(remedy) && !shows("접속중입니다"));
        tap("CloseWarningPopUp");
        EXPECT_EQ(quits(), ends);
        EXPECT_EQ(peer->connections(), 0);
    }
    EXPECT_THAT(phone().browser.opened, ElementsAre(testing::EndsWith("details?id=com.google.android.gms")));
}

TEST_F(Refusals, WithoutANetworkTheGameStartsOver) {
    launchAgain();
    host().setReachability(Reachability::NotReachable);
    drive().untilText("연결가능한 네트워크가 없습니다.");
    // The network must be back before the tap, because the tap restarts the game from the splash
    // scene and the new login has to reach the server.
    host().setReachability(Reachability::MobileData);
    tap("CloseWarningPopUp");
    untilScene(SceneId::Splash);
    drive().until([this] { return !peer->requests(20).empty(); });
}

TEST_F(Refusals, ASilentServerIsExplainedByTheStatusPage) {
    // The notice is shown only if the page loads with status 200, its value is true, as a boolean
    // or as text, and it has a time_text. Failing any of these, the plain login failure appears.
    for (const auto& [page, status, text] :
         {std::tuple{R"({"value":"TRUE","time_text":"새벽 점검"})", 200, "새벽 점검"},
          {R"({"value":false,"time_text":"새벽 점검"})", 200, kLoginFailed},
          {R"({"value":true,"time_text":"새벽 점검"})", 503, kLoginFailed},
          {R"({"value":true})", 200, kLoginFailed},
          {"<html>", 200, kLoginFailed}}) {
        SCOPED_TRACE(page);
        web.page("/notice", page, status);
        logIn();
        // The connecting text is held back for almost three seconds, so a quick login would not
        // flash it. It goes away again when the explanation appears.
        drive().wait(2.7);
        EXPECT_FALSE(shows("접속중입니다"));
        drive().untilText("접속중입니다...", 1.5);
        drive().wait(7);
        EXPECT_FALSE(drive().isVisible("message"));
        drive().untilText(text, 1);
        EXPECT_FALSE(shows("접속중입니다"));
    }
}

TEST_F(Refusals, AnUnreachableServerEndsInTheSamePopUp) {
    launchAgain();
    peer->refuse();
    drive().untilText(kLoginFailed);
    EXPECT_EQ(postedTo("/notice").size(), 1);
}

TEST_F(Refusals, AHostThatNeverAnswersTheConnectIsExplainedElevenSecondsAfterItWasAskedFor) {
    const SilentHost silent;
    launchAgain();
    setServerPort(silent.port());
    untilScene(SceneId::Loading);
    // The login is asked for 0.1 s after the scene starts.
    drive().wait(11);
    EXPECT_THAT(postedTo("/notice"), testing::IsEmpty());
    drive().untilText(kLoginFailed, 1);
    EXPECT_EQ(postedTo("/notice").size(), 1);
    EXPECT_EQ(peer->connections(), 0);
}

TEST_F(Refusals, ALinkLostWhileChoosingANameEndsInTheSamePopUp) {
    logIn();
    peer->reply(R"({"code":1014})");
    // The link is lost while the player is still typing, so the failure shows once the name is
    // sent.
    peer->drop();
    enterNickname(drive(), "느림보");
    drive().untilText(kLoginFailed);
}

TEST_F(Refusals, ALateReplyCallsOffTheWatchdog) {
    logIn();
    // Just short of the eleven-second limit. The ten seconds after the reply run well past it, so
    // a watchdog still running would ask the status page.
    drive().wait(10.7);
    peer->reply(R"({"code":1014})");
    drive().wait(10);
    EXPECT_THAT(postedTo("/notice"), testing::IsEmpty());
    EXPECT_FALSE(shows("접속중입니다"));
    EXPECT_TRUE(drive().canTap("SendNickname"));
}

TEST_F(Refusals, AfterAnotherScenesFailedConnectOnlyTheStatusPageIsAsked) {
    web.page("/notice", R"({"value":true,"time_text":"긴급 점검"})");
    launchAgain();
    // Makes the loading scene skip its own connection attempt, so the explanation is there within
    // 2.3 seconds instead of after the usual wait. The status page is the only thing requested.
    User::Instance().NotConnectServer = true;
    untilScene(SceneId::Loading);
    drive().untilText("긴급 점검", 2.3);
    EXPECT_EQ(peer->connections(), 0);
    EXPECT_EQ(web.requests().size(), 1);
}

}  // namespace
}  // namespace darov
