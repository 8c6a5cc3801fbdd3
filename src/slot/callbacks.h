#pragma once

#include "slot/game_info.h"
#include "slot/line.h"
#include "slot/reel.h"

namespace darov::Rotaval {

/// Raising it calls its listeners in the order they were added.
template <class... Args>
class Signal {
public:
    /// With a `listener` that may die before the machine; it is skipped from then on.
    void add(Weak<Tracked> listener, std::function<void(Args...)> call) {
        add([listener, call = std::move(call)](Args... args) {
            if (listener) call(args...);
        });
    }
    void add(std::function<void(Args...)> call) { calls_.push_back(std::move(call)); }

    void operator()(Args... args) const {
        // By index: a listener may add another.
        for (std::size_t i = 0; i < calls_.size(); ++i) calls_[i](args...);
    }

private:
    std::deque<std::function<void(Args...)>> calls_;
};

struct Callbacks {
    Signal<> onActivated;
    Signal<> onDeactivated;
    Signal<> onRoundStart;
    Signal<const ReelInfo&> onReelStart;
    Signal<SymbolHolder&> onNewSymbolAppear;
    /// When the reel is told to stop, not when it is at rest.
    Signal<const ReelInfo&> onReelStop;
    /// Every reel is at rest; the hit checks follow.
    Signal<> onRoundInterval;
    /// When the hit's effect starts.
    Signal<const HitInfo&> onProcessHit;
    Signal<> onRoundComplete;
    Signal<> onSlotStateChange;
    Signal<const SlotModeInfo&> onSlotModeChange;
    Signal<const BalanceInfo&> onAddBalance;
    Signal<const LineInfo&> onLineSwitch;
};

}  // namespace darov::Rotaval
