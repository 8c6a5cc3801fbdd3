/*
 * Logs the player in and watches for a server that does not answer. A login checks the account id
 * and the network, connects, and sends the request while a named watchdog runs. If stopWatchdog()
 * does not end it in time, the watchdog asks the status page over HTTP and reports either
 * maintenance or a failed login to the screen.
 */
#include "startup/login_exchange.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/reply.h"
#include "core/screens/loading_screen.h"
#include "core/state/darov.h"
#include "core/state/user.h"
#include "platform/device/devices.h"
#include "platform/host/log.h"
#include "platform/host/text.h"
#include "platform/io/http.h"
#include "startup/title_screen.h"
#include "startup/warning_texts.h"

namespace darov {
namespace {

constexpr const char* kWatchdog = "checkTime";
constexpr double kWatchdogSeconds = 11;
constexpr double kStatusTimeoutSeconds = 5;

}  // namespace

// Only a page that parses and has a true "value" gives a text. A false "value" is a normal answer
// and returns without a warning, while an unreadable page is logged and then counts as no
// maintenance.
std::optional<std::string> maintenanceText(std::string_view page) {
    logInfo("WWW Ok!: {}", firstCharacters(page, 500));
    try {
        if (const auto status = Reply::parse(page)) {
            if (status->boolean("value")) return status->text("time_text");
            return std::nullopt;
        }
    } catch (const ReplyError& error) {
        logWarning("the status page: {}", error.what());
    }
    logWarning("캣치");
    return std::nullopt;
}

void LoginExchange::CheckGoogleLogin() {
    const std::string& id = User::Instance().id;
    // The id field can hold an error word in place of an id, so those words are sorted out before
    // anything is sent.
    if (id.empty() || id == "GoogleLoginError") return screen_.ShowWarningPopUp(kWarningNoAccount);
    if (id == "SERVICE_VERSION_UPDATE_REQUIRED") return screen_.ShowWarningPopUp(kWarningServicesUpdate);
    SuccessGoogleLogin();
}

void LoginExchange::SuccessGoogleLogin() {
    // Once isLogin is set, a further call neither connects again nor arms the indicator.
    if (isLogin) return;
    if (!Network::Instance().PossibleNetwork()) return screen_.ShowWarningPopUp(kWarningNoNetwork);
    title_.armIndicator();
    run(RequestLogin(true));
}

void LoginExchange::logInAgain() {
    run(RequestLogin(false));
}

Sequence LoginExchange::RequestLogin(bool connect) {
    co_await wait(0.1);
    User& user = User::Instance();
    // When the platform reports no id, the device id already stored is kept.
    if (const std::string& device = host().devices().identity().uniqueId; !device.empty()) user.device = device;
    user.id = std::string(trimmed(user.id));
    if (user.id.empty()) co_return screen_.ShowWarningPopUp(kWarningNoAccount);

    if (!connect) co_return request(MakeCode::RequestLogin());
    // The wait starts as the connection is asked for, so a host that never answers the connect is found out in time.
    restart(kWatchdog, askStatusAfter(kWatchdogSeconds));
    const Darov& darov = Darov::Instance();
    co_await Network::Instance().connect(darov.login_server_ip, darov.Login_Server_Port);
    // Sent with plain send(), since request() would restart the watchdog. The 11 seconds thus
    // cover both connect and reply: a connect that takes 4 leaves 7 for the answer.
    send(MakeCode::RequestLogin());
}

void LoginExchange::request(std::string_view json) {
    send(json);
    // Replaces a watchdog still running for an earlier request, so the wait counts from the latest
    // one.
    restart(kWatchdog, askStatusAfter(kWatchdogSeconds));
}

void LoginExchange::CheckNotConnectServer() {
    // Run without the watchdog's name, so stopWatchdog() does not end it.
    run(askStatusAfter(2));
}

// This also gives up a status request that is under way, so that a late login is not followed by "login failed".
void LoginExchange::stopWatchdog() {
    stop(kWatchdog);
}

Sequence LoginExchange::askStatusAfter(double seconds) {
    co_await wait(seconds);
    co_await WaitForRequestConnectionPossible();
}

Sequence LoginExchange::WaitForRequestConnectionPossible() {
    const std::string url = Darov::Instance().connect_serverForHttp_error + "/notice";
    const HttpResponse page = co_await httpPostJson(url, kStatusTimeoutSeconds);
    // A failed request and a page without maintenance end alike, in "login failed". At worst the
    // player hears of it after 11 + 5 = 16 seconds.
    if (const auto text = page.ok ? maintenanceText(page.body) : std::nullopt) co_return screen_.Reveice_1111(*text);
    screen_.ShowWarningPopUp(kWarningLoginFailed);
}

}  // namespace darov
