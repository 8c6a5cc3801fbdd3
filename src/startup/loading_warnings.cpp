/*
 * Shows the two message pop-ups that interrupt a login and decides what closing each one does. The
 * numbered warning is kept in warningState, and its button then quits the game, goes back to the
 * splash scene, or hides the pop-up and hands the number to the `closed` callback. The timed one
 * counts down in its footnote, and its button only quits.
 */
#include "startup/loading_warnings.h"

#include "core/screens/loading_screen.h"
#include "core/services/quit.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"
#include "platform/host/text.h"
#include "startup/warning_texts.h"

namespace darov {
namespace {

/// Wide enough for the lines of the ban texts.
constexpr Vec2 kSize{760, 400};

}  // namespace

LoadingWarnings::LoadingWarnings(const Ref<PopUpLayer>& popUps, std::function<void(int)> closed)
    : timed_(popUps->add<MessagePopUp>(MessageStyle{.size = kSize, .footnote = true})),
      warning_(popUps->add<MessagePopUp>(MessageStyle{.size = kSize})),
      closed_(std::move(closed)) {
    warning_->ok.onTap(BIND(CloseWarningPopUp));
    timed_->ok.onTap(BIND(closeShowWarningPopUp_Time));
}

// A number without a text returns early, so warningState still names the warning last shown.
void LoadingWarnings::ShowWarningPopUp(int number) {
    const auto text = warningText(number, time_text);
    if (!text) return;
    warningState = number;
    text->showIn(*warning_);
}

void LoadingWarnings::CloseWarningPopUp() {
    switch (warningState) {
        case kWarningPermanentBan:
        case kWarningLoginFailed:
        case kWarningSignUpFailed:
        case kWarningMaintenance:
        case kWarningNoAccount: return CloseGame();
        case kWarningNoNetwork: return loadScene(SceneId::Splash);
        // The pop-up is moved out before the callback runs, so that a warning raised by the
        // callback is not moved out again.
        default: warning_->moveOut(); return closed_(warningState);
    }
}

void LoadingWarnings::showShowWarningPopUp_Time(int number) {
    const auto text = timedWarningText(number);
    if (!text) return;
    text->showIn(*timed_);
    // block_login is text; when it does not parse as a number it counts as 0 seconds.
    SetTimeRemainToLogin(parseInteger<int>(User::Instance().block_login).value_or(0));
}

void LoadingWarnings::closeShowWarningPopUp_Time() {
    CloseGame();
}

void LoadingWarnings::SetTimeRemainToLogin(int seconds) {
    // With no time left the line stays empty rather than counting from an earlier pop-up.
    timed_->footnote->setText("");
    // The label itself is captured, not `this`, and the fixed name "countdown" lets a new count
    // replace a running one.
    const auto show = [line = timed_->footnote](std::int64_t left) { line->setText(remainingTimeText(left)); };
    restart("countdown", countDown(seconds, show));
}

}  // namespace darov
