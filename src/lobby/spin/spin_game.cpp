/*
 * Runs the lobby's free spin from countdown to reported prize. checkSpinRemainTime compares the
 * stored spin time with now and either shows the spin as due or starts a countdown that ends in
 * the same due state. A tap on the lobby button opens the pop-up, taps there go to the machine,
 * and the machine hands its prize to SpinResult, which sends it to the server. ReceiveSpinResult
 * then begins the next countdown. SpinPossible decides whether the pop-up opens, and
 * awaitingAnswer_ bridges the time between report and answer.
 */
#include "lobby/spin/spin_game.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/services/reminders.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "core/ui/timed_text.h"
#include "lobby/spin/spin_machine.h"
#include "platform/host/text.h"

namespace darov {
namespace {

constexpr prefs::Number kHintsShown{"Slot_Show_Count", 0};
constexpr int kMostHints = 2;

constexpr float kBlink = 0.4f;
constexpr double kButtonAnimationEvery = 5;
/// Keeps a double tap on the lobby's button from starting the spin.
constexpr double kTouchDelay = 0.8;

/// Which effects celebrate a prize; any other amount gets none.
struct Celebration {
    std::string_view asset;
    bool starFront;
    bool circle;
};
// Compared as text, so an amount has to be spelled just as the machine reports it: plain digits
// without separators.
constexpr Celebration kCelebrations[] = {
    {"100000", false, false}, {"250000", false, false}, {"500000", true, false}, {"1000000", true, true}};

constexpr char kCountdown[] = "SetTimeRemain_SpinTime";
constexpr char kLabelBlink[] = "showTouchText_Co";
constexpr char kButtonAnimation[] = "ShowSpinAnimation_Co";
constexpr char kTouchHint[] = "ShowTouchSpriteAni_Co";

// Stopping ends the supply of new particles, and clearing removes those still in flight, which
// would otherwise linger into the next spin.
void extinguish(std::initializer_list<Ref<Particles>> effects) {
    for (const auto& effect : effects) {
        effect->stop();
        effect->clear();
    }
}

}  // namespace

SpinGame::SpinGame(LobbyShell& lobby, const Ref<Node>& buttonPlace)
    : lobby_(lobby), view_(buildSpinView(buttonPlace, lobby.popUps)), machine_(view_.SlotGameObj) {
    ParseCode::Instance().lobbySpin = this;

    setUpSpinMachine(machine_);
    machine_.StartButton = view_.StartButton;
    machine_.TouchLabel = view_.SpinText;
    machine_.prizeListener = this;
    machine_.callbacks.onReelStart.add([this](const auto&) { onReelStart(); });
    machine_.callbacks.onReelStop.add([this](const auto&) { view_.stopButton->hide(); });

    view_.SpinBtn.onTap(BIND(ShowSpinGameStart));
    view_.OneButtonWithSmallPopUp->onClose(BIND(CloseOneButtonPopUPSmall));
    // The whole backdrop and both buttons lead to Play, so one tap nearly anywhere starts the reel
    // and the next one stops it. The conversion of StartButton gives the braced list a single
    // element type, without which auto could not deduce it.
    for (const auto& control : {view_.TouchTextBack, view_.stopButton, Ref<Node>(view_.StartButton)}) {
        control.onTap(BIND(Play));
    }
    view_.SlotCloseButton.onTap(BIND(CloseSpinGameStart));
    view_.Sloat_Alarm_Off_Btn.onTap(BIND(TouchSlotAlarm_OFF));
    view_.Sloat_Alarm_On_Btn.onTap(BIND(TouchSlotAlarm_On));
    view_.Sloat_Alarm_BlackBack.onTap(BIND(TouchSloat_Alarm_BlackBack));
}

void SpinGame::checkSpinRemainTime() {
    const double remaining = secondsUntil(User::Instance().SpinUpdateTime);
    // The old countdown ends before either branch, so that it can't write over the label chosen
    // now.
    stop(kCountdown);
    if (remaining <= 0) return showDue();

    User::Instance().SpinPossible = false;
    view_.SpinBtn->color = grey(0.5f);
    extinguish({view_.SpinBtnParticle, view_.SpinStarParticle});
    StopSpinAnimation();
    // An open machine with no spin to give must not hold the player.
    if (machine_.isBetweenSpins()) showCloseButton();
    // Rounded to whole seconds: 59.6 counts down from 60. A rest of 0.3 is not yet due above but
    // rounds to 0, so the countdown is left to end in showDue.
    run(kCountdown, SetTimeRemain_SpinTime(std::llrint(remaining)));
}

void SpinGame::onResume() {
    // The old spin time still stands until the server answers: a spin made due again now would be reported twice.
    if (awaitingAnswer_ || !machine_.isBetweenSpins()) return;
    checkSpinRemainTime();
}

void SpinGame::showDue() {
    User::Instance().SpinPossible = true;
    // The text comes before the blink, because showSpinLabel stops a running blink.
    showSpinLabel("[FFC028FF]터치해주세요!");
    run(kLabelBlink, showTouchText_Co());
    view_.SpinBtn->color = palette::kWhite;
    // Restarted, since showDue can be reached while the button is already being animated for a
    // spin that was due before.
    restart(kButtonAnimation, ShowSpinAnimation_Co());
    view_.SpinBtnParticle->play();
    view_.SpinStarParticle->play();
}

Sequence SpinGame::SetTimeRemain_SpinTime(std::int64_t remainTime) {
    co_await countDown(remainTime, [this](std::int64_t left) {
        const TimeParts parts(left);
        // Both parts are padded to two digits: 1 minute and 5 seconds read 01 : 05.
        showSpinLabel(fmt::format("[AF8850FF]{:02} : {:02}", parts.minutes, parts.seconds));
    });
    showDue();
}

void SpinGame::showSpinLabel(std::string text) {
    stop(kLabelBlink);
    // The blink may have been cut off while the label was faded out, so full opacity is restored
    // at once.
    view_.SpinRemaintime_Label->fadeTo(1, 0);
    view_.SpinRemaintime_Label->setText(std::move(text));
}

Sequence SpinGame::showTouchText_Co() {
    for (;;) {
        view_.SpinRemaintime_Label->fadeTo(0, kBlink);
        co_await wait(kBlink);
        view_.SpinRemaintime_Label->fadeTo(1, kBlink);
        // The fade in takes 0.4 of this second, which leaves the text fully lit for 0.6 before it
        // goes out again.
        co_await wait(1);
    }
}

Sequence SpinGame::ShowSpinAnimation_Co() {
    for (;;) {
        view_.animateButton(true);
        co_await wait(kButtonAnimationEvery);
    }
}

void SpinGame::StopSpinAnimation() {
    // The loop goes first; left running, it would set the pictures moving again after the button
    // was put at rest.
    stop(kButtonAnimation);
    view_.animateButton(false);
}

void SpinGame::ShowSpinGameStart() {
    if (!lobby_.takeTouch()) return;
    playButtonSound();
    // Past takeTouch both branches open a pop-up, and each pop-up's close handler sets
    // channel_touch back to true. Another way out of this method would have to do so itself.
    if (!User::Instance().SpinPossible) return ShowOneButtonPopUpSmall();

    // This also hides the close button. It returns with SpinResult, or from checkSpinRemainTime if
    // the spin turns out not to be due.
    clearResult();
    view_.SpinText->setText("터치 시 시작합니다");
    view_.StartButton->fadeTo(1, 0);
    view_.stopButton->hide();
    view_.SpinPanel->open();
    showZarvekSlot_Alarm();
    restart(kTouchHint, ShowTouchSpriteAni_Co());
    showSpinLabel("");
    StopSpinAnimation();
}

void SpinGame::CloseSpinGameStart() {
    playButtonSound();
    clearResult();
    StopTouchSpriteAni();
    machine_.StopPlaybackResult();
    view_.SpinPanel->close();
    lobby_.channel_touch = true;
}

void SpinGame::ShowOneButtonPopUpSmall() {
    view_.OneButtonWithSmallPopUp->open();
}

void SpinGame::CloseOneButtonPopUPSmall() {
    // A tap while the pop-up is still moving is dropped, so that one closing doesn't run twice.
    if (view_.OneButtonWithSmallPopUp->moving()) return;
    playButtonSound();
    view_.OneButtonWithSmallPopUp->close();
    lobby_.channel_touch = true;
}

Sequence SpinGame::ShowTouchSpriteAni_Co() {
    view_.TouchText->fadeTo(0, 0);
    view_.TouchTextBack->interactive = false;
    co_await wait(kTouchDelay);
    view_.TouchTextBack->interactive = true;
    for (bool lit = true;; lit = !lit) {
        view_.TouchText->fadeTo(lit ? 1 : 0, kBlink);
        co_await wait(kBlink);
    }
}

void SpinGame::StopTouchSpriteAni() {
    stop(kTouchHint);
    view_.TouchText->fadeTo(0, kBlink / 2);
}

void SpinGame::showZarvekSlot_Alarm() {
    showReminderSwitch();
    const int shown = kHintsShown.get();
    // Shown at counts 0 and 1, and no more from 2 on. With the reminder already on, the hint is
    // neither shown nor counted.
    if (prefs::kSpinReminder.on() || shown >= kMostHints) return;
    view_.Sloat_Alarm_BlackBack->show();
    kHintsShown.set(shown + 1);
}

void SpinGame::showReminderSwitch() {
    view_.Sloat_Alarm_On_Btn->show(prefs::kSpinReminder.on());
    view_.Sloat_Alarm_Off_Btn->show(!prefs::kSpinReminder.on());
}

// The button carries the picture of the present state: the "off" one is visible while the reminder
// is off, so tapping it turns the reminder on. That is what the hint asks for, so the hint goes as
// well.
void SpinGame::TouchSlotAlarm_OFF() {
    playButtonSound();
    reminders::setSlotOn(true);
    showReminderSwitch();
    TouchSloat_Alarm_BlackBack();
}

void SpinGame::TouchSlotAlarm_On() {
    playButtonSound();
    reminders::setSlotOn(false);
    showReminderSwitch();
}

void SpinGame::TouchSloat_Alarm_BlackBack() {
    view_.Sloat_Alarm_BlackBack->hide();
}

void SpinGame::Play() {
    StopTouchSpriteAni();
    machine_.Play();
    // A pop-up left open until the next spin is due can spin again, and must not be closed on a turning reel.
    if (machine_.state == Rotaval::State::SpinStarting) clearResult();
}

void SpinGame::onReelStart() {
    view_.lever->play("pull");
    view_.runLights(true);
    view_.stopButton->show();
}

void SpinGame::PlaySpinGameResultSound() {
    audio_.playClip("MiniSlotResultSoundClip");
}

void SpinGame::ShowSpinGame_CircleEffect() {
    view_.Slot_End_CircleEffect->play();
    view_.runLights(false);
}

// Every amount is reported to the server, but only listed ones are celebrated. "500000" plays the
// star and its front effect and shows the prize text, "1000000" adds the circle, and an unlisted
// amount leaves the prize text empty.
void SpinGame::SpinResult(std::string_view asset) {
    if (const auto* celebration = std::ranges::find(kCelebrations, asset, &Celebration::asset);
        celebration != std::end(kCelebrations)) {
        view_.SlotEffect_Star->play();
        if (celebration->starFront) view_.SlotEffect_StarFront->play();
        if (celebration->circle) view_.SlotEffect_circle->play();
        view_.prize->setText("+ " + convertHangulWithUnit(parseInteger<std::int64_t>(asset).value_or(0)));
    }
    view_.SpinText->setText("당첨금은 소지금액으로 지급되었습니다");

    send(MakeCode::RequestSpinResult(asset));
    awaitingAnswer_ = true;
    showCloseButton();
}

void SpinGame::ReceiveSpinResult() {
    awaitingAnswer_ = false;
    lobby_.moneyChanged();
    // This reads SpinUpdateTime from User, so the new time has to be stored there before
    // ReceiveSpinResult is called.
    checkSpinRemainTime();
    reminders::renewSlotNoti();
}

void SpinGame::showCloseButton() {
    view_.SlotCloseButton->show();
    view_.SlotCloseButton->fadeTo(1, 0.5f);
}

void SpinGame::clearResult() {
    extinguish(
        {view_.Slot_End_CircleEffect, view_.SlotEffect_StarFront, view_.SlotEffect_Star, view_.SlotEffect_circle});
    view_.prize->setText("");
    // Left at zero opacity as well as hidden, so that showCloseButton can fade it in from nothing.
    view_.SlotCloseButton->fadeTo(0, 0);
    view_.SlotCloseButton->hide();
}

}  // namespace darov
