#pragma once

#include <string>

namespace darov {

/// The warnings that replies ask for.
inline constexpr int kWarningUpdate = 3;
inline constexpr int kWarningPermanentBan = 5;
inline constexpr int kWarningNicknameTaken = 8;
inline constexpr int kWarningLoginFailed = 10;
inline constexpr int kWarningSignUpFailed = 11;
inline constexpr int kWarningMaintenance = 12;

/// The pop-ups that count down.
inline constexpr int kTimedSuspension = 6;
inline constexpr int kTimedDailyLoss = 7;
inline constexpr int kTimedSelfLimit = 9;

/// The login exchange. Every reply calls stopWaiting() before anything else.
class LoadingScreen {
public:
    /// Stops the reply watchdog and the delayed connecting indicator.
    virtual void stopWaiting() = 0;

    virtual void LoginSuccess() = 0;
    virtual void LackNickname() = 0;
    virtual void showAdultPopUp() = 0;
    virtual void ShowWarningPopUp(int number) = 0;
    /// User::block_login holds the seconds left, and is known to fit an int.
    virtual void showShowWarningPopUp_Time(int number) = 0;
    /// The server is under maintenance: kWarningMaintenance, with this text.
    virtual void Reveice_1111(const std::string& time_text) = 0;

protected:
    ~LoadingScreen() = default;
};

}  // namespace darov
