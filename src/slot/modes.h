#pragma once

#include "slot/symbol.h"
#include "slot/timeline.h"

namespace darov::Rotaval {

enum class SpinMode {
    AutoStop,
    /// A tap stops every reel in turn.
    ManualStopAll,
    /// Each tap stops one reel.
    ManualStopOne,
    /// Each tap stops one reel and starts the next.
    ManualStartOne,
};

/// Times are seconds; speeds are layout units a second.
struct SlotMode {
    SpinMode spinMode = SpinMode::AutoStop;
    /// Rounds spin by themselves.
    bool forcePlay = false;
    int costPerLine = 5;
    float autoStopTime = 1;
    /// From one reel to the next.
    float spinStartDelay = 0.3f;
    float spinStopDelay = 0.6f;
    float reelMaxSpeed = 2000;
    float reelAccelerateTime = 0.5f;
    Curve reelAccelerateEase = Ease::InSine;
    float reelStopTime = 0.5f;
    /// In cells.
    int reelStopDistance = 1;
    Curve reelStopEase = Ease::OutBack;
    /// Applied to the strips while this mode is current.
    std::vector<SymbolSwapper> symbolSwaps;
};

struct SlotModeInfo {
    const SlotMode* lastMode;
};

class SlotModeManager {
public:
    explicit SlotModeManager(Spindrel& slot) : slot_(slot) {}

    void Initialize();
    /// Without a mode: the bonus mode while bonus rounds are left, then the free-spin mode, then the default.
    void SwitchMode(SlotMode* mode = nullptr);

    SlotMode defaultMode;
    SlotMode freeSpinMode;
    SlotMode bonusMode;
    SlotMode* current = &defaultMode;
    /// The strips before any swap.
    SymbolMap cleanMap;

private:
    SlotMode* modeDue();

    Spindrel& slot_;
};

}  // namespace darov::Rotaval
