#pragma once

#include <optional>

#include "platform/host/behaviour.h"

namespace darov {

class LoadingScreen;
class TitleScreen;

/// Nothing unless the status page says that the server is under maintenance.
std::optional<std::string> maintenanceText(std::string_view page);

/// Sends the login request and, when nothing answers it, finds out why. The replies go to `screen`.
class LoginExchange : public Behaviour {
public:
    LoginExchange(LoadingScreen& screen, TitleScreen& title) : screen_(screen), title_(title) {}

    /// A later run's way in: first looks at what the games service left as the account id.
    void CheckGoogleLogin();
    void SuccessGoogleLogin();
    /// Over the connection that is open.
    void logInAgain();
    /// For when another scene's connect has failed: no login, only the reason.
    void CheckNotConnectServer();

    /// Sends a request of the login exchange, and watches for its reply.
    void request(std::string_view json);
    void stopWatchdog();

    bool isLogin = false;

private:
    Sequence RequestLogin(bool connect);
    Sequence askStatusAfter(double seconds);
    Sequence WaitForRequestConnectionPossible();

    LoadingScreen& screen_;
    TitleScreen& title_;
};

}  // namespace darov
