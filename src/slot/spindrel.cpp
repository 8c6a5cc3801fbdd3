/*
 * Runs the machine frame by frame: effects first, then the reels, then the event queue, and the
 * round itself only when no event is at work. A round goes from Idle through SpinStarting,
 * Spinning, SpinStopping and Result back to NotStarted. Starting a spin queues the reel starts
 * and, where a duration applies, the stop behind them. Stopping walks through the reels with the
 * same index that starts them one by one. Reels keep moving while an event holds the round back.
 */
#include "slot/spindrel.h"

#include "core/state/user.h"
#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov::Rotaval {
namespace {

// With the default autoStopTime of 1 the wait is 1.1 seconds. It also keeps the wait above 0 for a
// mode whose time is 0, as StartSpin() queues no stop for a duration of 0.
constexpr float kAutoStopMargin = 0.1f;

}  // namespace

Spindrel::Spindrel(const Ref<Node>& parent)
    : node(parent->add().named("Spindrel")),
      mainScreen(node->add().clipping().named("mainScreen")),
      layoutRow(mainScreen->add()),
      layoutReel(mainScreen->add()),
      lineManager(*this, node->add()) {}

void Spindrel::Activate() {
    wasShown_ = true;
    Initialize();
    host().setTimeScale(1);
    node->show();
    effects.transitionIn.Play(*this, false, [this] { _Activate(); });
}

void Spindrel::_Activate() {
    if (!debug.skipIntro) effects.introAnimation.Play(*this);
    // A machine that is shown again in the middle of a round goes on with that round.
    if (state == State::NotStarted && config.autoStartRound) {
        AddEvent([this] { StartRound(); });
    }
    callbacks.onActivated();
}

void Spindrel::Deactivate(bool destroy) {
    effects.transitionOut.Play(*this, true, [this, destroy] {
        completeEffects();
        audio_.stop();
        callbacks.onDeactivated();
        if (!destroy) return node->hide();
        stopAll();
        node->destroy();
    });
}

void Spindrel::Initialize() {
    // The steps below run once, however often the machine is activated. Validation comes before
    // modes.Initialize(), which takes the strips as they then are for its clean map.
    if (std::exchange(isInitialized, true)) return;
    if (!config.advanced.skipStartupValidation) Validate();
    modes.Initialize();
    layout.SetActiveLayout();
    lineManager.SwitchAllLines(false, true, true);
}

void Spindrel::Validate() {
    symbolManager.Validate();
    lineManager.Validate();
    for (Reel& reel : reels) reel.Validate();
}

bool Spindrel::releaseParts() {
    completeEffects();
    // Tested after the effects have been completed, since their endings may run code that changes
    // the state. A refusal therefore still ends the running effects.
    if (!isBetweenSpins()) {
        logError("a slot machine can only be rebuilt between spins");
        return false;
    }
    gameInfo.OnStartRound();
    lineManager.OnStartRound();
    prizeHolders_ = {};
    return true;
}

void Spindrel::onFrame() {
    const float seconds = host().deltaTime();
    if (node) advanceEffects(seconds);
    // Effects run on a hidden machine too, but reels, events and rounds stand still. The node is
    // tested again because the end of an effect may have destroyed it.
    if (!node || !node->shown()) return;
    if (!std::exchange(wasShown_, true) && config.autoActivate) Activate();

    for (Reel& reel : reels) reel.advance(seconds);
    if (!advanceEvents(seconds)) advanceRound();
}

SharedTimeline Spindrel::playEffect(SharedTimeline effect) {
    playingEffects_.push_back(effect);
    effect->seek(0);
    return effect;
}

void Spindrel::advanceEffects(float seconds) {
    // A copy: an effect's end may start another.
    for (const SharedTimeline& effect : std::vector(playingEffects_)) effect->advance(seconds);
    std::erase_if(playingEffects_, [](const SharedTimeline& effect) { return effect->isComplete(); });
}

void Spindrel::completeEffects() {
    // The list is emptied before the endings run, so an effect that one of them starts stays in
    // the list and plays on.
    for (const SharedTimeline& effect : std::exchange(playingEffects_, {})) effect->complete();
}

SlotEvent& Spindrel::AddEvent(std::unique_ptr<SlotEvent> event) {
    return *events_.emplace_back(std::move(event));
}

SlotEvent& Spindrel::AddEvent(SharedTimeline sequence) {
    return AddEvent(std::make_unique<EventTweenSequence>(std::move(sequence)));
}

bool Spindrel::advanceEvents(float seconds) {
    if (currentEvent_) {
        currentEvent_->Update(seconds);
        if (!currentEvent_->isDeactivated) return true;
        currentEvent_.reset();
    }
    if (events_.empty()) return false;
    // The next event starts in the frame in which the last one ended, but gets its first Update()
    // a frame later. It leaves the queue first, so it can add events while it runs.
    currentEvent_ = std::move(events_.front());
    events_.pop_front();
    currentEvent_->Activate();
    return true;
}

void Spindrel::advanceRound() {
    if (state == State::Idle) {
        if (currentMode().forcePlay) StartSpin();
    } else if (state == State::SpinStopping) {
        // Reels whose turn to stop has not come yet still count as spinning, so the result waits
        // for the last one to come to rest.
        if (std::ranges::any_of(reels, &Reel::isSpinning)) return;
        callbacks.onRoundInterval();
        SwitchState(State::Result);
    } else if (state == State::Result) {
        // One hit a frame, so that its effect is played before the next is paid.
        if (std::ranges::none_of(hitRecords(), &HitInfo::ProcessHitCheck)) completeRound();
    }
}

void Spindrel::SwitchState(State next) {
    state = next;
    callbacks.onSlotStateChange();
}

void Spindrel::SwitchMode() {
    if (state == State::Idle) modes.SwitchMode();
}

void Spindrel::StartRound() {
    gameInfo.OnStartRound();
    // Must come before SwitchMode(), which does nothing in any other state. The mode is then
    // settled before the forcePlay test below.
    SwitchState(State::Idle);
    SwitchMode();
    symbolManager.OnStartRound();
    lineManager.OnStartRound();
    callbacks.onRoundStart();
    if (currentMode().forcePlay) Play();
}

void Spindrel::completeRound() {
    gameInfo.OnRoundComplete();
    SwitchState(State::NotStarted);
    callbacks.onRoundComplete();
    // A listener may have closed the machine for good.
    if (!node) return;
    if (effects.lineHitEffect.displayAsPlayback) StartPlaybackResult();
    if (config.autoStartRound) StartRound();
}

void Spindrel::Play() {
    if (isLocked()) return;
    if (state == State::Spinning) {
        const SpinMode mode = currentMode().spinMode;
        if (mode == SpinMode::ManualStopAll) StopSpin();
        if (mode == SpinMode::ManualStopOne || mode == SpinMode::ManualStartOne) StopReel();
        // StopReel() has already moved the index on, so this starts the next reel. After the last
        // reel it does nothing.
        if (mode == SpinMode::ManualStartOne) StartReel();
    } else if (state == State::Idle && std::exchange(User::Instance().SpinPossible, false)) {
        audio_.playLoop("spin_audioClip");
        StartSpin();
    }
}

void Spindrel::StartSpin(float duration) {
    if (!isIdle()) return;
    if (StartButton) StartButton->fadeTo(0.01f, 0.5f);
    StopPlaybackResult();
    SwitchState(State::SpinStarting);

    const SlotMode& mode = currentMode();
    if (duration == 0 && mode.spinMode == SpinMode::AutoStop) duration = mode.autoStopTime + kAutoStopMargin;
    // Forced, because the machine has already left the idle state.
    if (debug.alwaysMaxLines) lineManager.SwitchAllLines(true, false, true);
    currentReelIndex = 0;
    if (mode.spinMode == SpinMode::ManualStartOne) {
        StartReel();
    } else {
        queueReelStarts(0, static_cast<int>(reels.size()) - 1, debug.fastSpin ? 0 : mode.spinStartDelay);
    }

    gameInfo.OnStartSpin();
    if (TouchLabel) TouchLabel->setText("터치 시 멈춥니다");
    // Queued behind the reel starts, so the duration counts from the end of their sequence and not
    // from the call.
    if (duration > 0) AddEvent(Tween{.duration = duration, .onComplete = [this] { StopSpin(); }});
}

void Spindrel::StartReel() {
    if (currentReelIndex < std::ssize(reels)) {
        queueReelStarts(currentReelIndex, currentReelIndex, currentMode().spinStartDelay);
    }
}

void Spindrel::queueReelStarts(int first, int last, float delay) {
    auto sequence = std::make_shared<Timeline>();
    // The delays add up: with five reels and 0.3 seconds, the last reel starts 1.2 seconds after
    // the first.
    for (int reel = first; reel <= last; ++reel) sequence->Append({delay, [this, reel] { reels[reel].Spin(); }});
    sequence->Append({currentMode().reelAccelerateTime, [this] { SwitchState(State::Spinning); }});
    AddEvent(std::move(sequence));
}

void Spindrel::StopSpin() {
    SwitchState(State::SpinStopping);
    restart("StopSpin", stopReelsInTurn());
}

Sequence Spindrel::stopReelsInTurn() {
    const float delay = debug.fastSpin ? 0 : currentMode().spinStopDelay;
    // The first reel stops at once and a wait comes only between stops. Five reels at 0.6 seconds
    // make four waits, 2.4 seconds in all. Reels that were stopped before are not stopped again,
    // as the index goes on from where it stands.
    for (StopReel(); currentReelIndex < std::ssize(reels); StopReel()) co_await wait(delay);
}

void Spindrel::StopReel() {
    if (currentReelIndex >= std::ssize(reels)) return;
    reels[currentReelIndex].Stop();
    // Taps that stop single reels do not pass through StopSpin(), so the last reel has to change
    // the state here.
    if (++currentReelIndex == std::ssize(reels)) SwitchState(State::SpinStopping);
    audio_.playClip("spinStop_audioClip");
}

Holders Spindrel::GetVisibleHolders() const {
    Holders visible;
    for (const Row& row : rows) {
        if (!row.isHiddenRow) visible.insert(visible.end(), row.holders.begin(), row.holders.end());
    }
    // A row has null for a reel as long as none of its holders has come to rest there.
    std::erase(visible, nullptr);
    return visible;
}

}  // namespace darov::Rotaval
