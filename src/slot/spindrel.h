#pragma once

#include <array>

#include "core/sound/sound.h"
#include "platform/host/behaviour.h"
#include "slot/callbacks.h"
#include "slot/config.h"
#include "slot/effects.h"
#include "slot/skin.h"
#include "slot/slot_event.h"
#include "slot/symbol_gen.h"

namespace darov::Rotaval {

enum class State { NotStarted, Idle, SpinStarting, Spinning, SpinStopping, Result };

/// What the free-spin machine tells the screen that hosts it.
class PrizeListener {
public:
    virtual void PlaySpinGameResultSound() = 0;
    virtual void ShowSpinGame_CircleEffect() = 0;
    /// `asset` is the prize in decimal.
    virtual void SpinResult(std::string_view asset) = 0;

protected:
    ~PrizeListener() = default;
};

/// One slot machine. Set its configuration, skin, symbols, lines and modes, then build it with layout.Refresh(strips);
/// it comes to life when it is first shown.
///
/// Whatever takes time and must not overlap goes through one queue of events, and the round stands still until that
/// is empty.
class Spindrel : public Behaviour {
public:
    /// Where the cell that get1818 pays for rests. It must be one of the last reel's first three holders.
    static constexpr float kPrizeY = -620;

    explicit Spindrel(const Ref<Node>& parent);

    void Activate();
    void Deactivate(bool destroy);
    void Initialize();
    void Validate();

    /// The start button: starts a spin if the player has one, or stops reels as the spin mode says.
    void Play();
    void StartRound();
    /// With a duration it stops by itself that long after it is up to speed; 0 leaves that to the mode.
    void StartSpin(float duration = 0);
    void StartReel();
    void StopSpin();
    void StopReel();
    void SwitchState(State next);
    void SwitchMode();

    SlotEvent& AddEvent(std::unique_ptr<SlotEvent> event);
    SlotEvent& AddEvent(SharedTimeline sequence);
    SlotEvent& AddEvent(Tween tween) { return AddEvent(timelineOf(std::move(tween))); }
    SlotEvent& AddEvent(std::function<void()> call) { return AddEvent(Tween{.onStart = std::move(call)}); }
    /// Plays it at once, beside the queue.
    SharedTimeline playEffect(SharedTimeline effect);
    /// Ends all that refers to the present reels and lines, ahead of their replacement. False when not between spins.
    bool releaseParts();

    void ProcessHit(HitInfo& info);
    SharedTimeline DisplayHitEffect(HitInfo& info);
    void StartPlaybackResult();
    void StopPlaybackResult();
    void AddFreeSpin(int count);
    void AddBonus(int count);
    void SetBet(int amount) { gameInfo.bet = amount; }

    /// For onReelStop: keeps the reel's cells for the prize, and cues the result sound.
    void get18(const ReelInfo& info);
    /// For onRoundComplete: reads the prize and reports it.
    void get1818();

    bool isLocked() const { return currentEvent_ || !events_.empty(); }
    bool isIdle() const { return !isLocked() && state == State::Idle; }
    bool isBetweenSpins() const { return !isLocked() && (state == State::Idle || state == State::NotStarted); }
    const SlotMode& currentMode() const { return *modes.current; }
    /// Top row first, left to right.
    Holders GetVisibleHolders() const;

    const Ref<Node> node;
    /// Clips the rows and the reels in it.
    const Ref<Node> mainScreen;
    const Ref<Node> layoutRow;
    const Ref<Node> layoutReel;

    SlotConfig config;
    SlotDebug debug;
    SkinManager skin;
    SlotLayouter layout{*this};
    SymbolManager symbolManager{*this};
    SymbolGen symbolGen{*this};
    LineManager lineManager;
    SlotModeManager modes{*this};
    SlotEffectManager effects{*this};
    GameInfo gameInfo{*this};
    Callbacks callbacks;

    std::deque<Reel> reels;
    /// From the top, hidden rows included.
    std::vector<Row> rows;
    State state = State::NotStarted;
    bool isInitialized = false;
    /// The next reel to stop, or to start when they start one by one.
    int currentReelIndex = 0;

    /// All optional.
    Ref<Node> StartButton;
    Ref<Label> TouchLabel;
    Weak<PrizeListener> prizeListener;

private:
    void onFrame() override;
    void _Activate();
    void advanceEffects(float seconds);
    void completeEffects();
    /// Whether an event took this frame.
    bool advanceEvents(float seconds);
    void advanceRound();
    void completeRound();
    /// The lines' records in order, then those of the scatters that count in this round.
    std::vector<HitInfo*> hitRecords();

    void queueReelStarts(int first, int last, float delay);
    Sequence stopReelsInTurn();

    std::deque<std::unique_ptr<SlotEvent>> events_;
    std::unique_ptr<SlotEvent> currentEvent_;
    std::vector<SharedTimeline> playingEffects_;
    SharedTimeline sequenceResult_;
    std::array<const SymbolHolder*, 3> prizeHolders_{};
    bool wasShown_ = false;
    EffectPlayer audio_;
};

}  // namespace darov::Rotaval
