/*
 * Walks the start-up screens by the names of their controls. Each helper waits until its first
 * control can be tapped, so the helpers must be called in the order of the screens.
 */
#include "support/start_up_road.h"

#include "app/driver.h"

namespace darov {

void tapWhenReady(Driver& drive, std::string_view name) {
    drive.until([&] { return drive.canTap(name); }, name);
    drive.tap(name);
}

void acceptTerms(Driver& drive) {
    tapWhenReady(drive, "CheckTermAgree");
    tapWhenReady(drive, "LoginBtn_Touch");
}

void enterNickname(Driver& drive, std::string_view nickname) {
    tapWhenReady(drive, "NicknameInput");
    drive.type(nickname);
    // The wait for the input has already covered this screen.
    drive.tap("SendNickname");
}

void touchTitle(Driver& drive) {
    tapWhenReady(drive, "TouchLoadingScene");
    drive.untilScene("MainScene");
}

void walkFirstRun(Driver& drive, std::string_view nickname) {
    acceptTerms(drive);
    enterNickname(drive, nickname);
    touchTitle(drive);
}

}  // namespace darov
