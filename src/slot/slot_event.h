#pragma once

#include "slot/timeline.h"

namespace darov::Rotaval {

/// An entry of the machine's queue. The machine is locked from the moment it is queued until it deactivates.
class SlotEvent {
public:
    virtual ~SlotEvent() = default;

    virtual void Activate() {
        if (onActivate) onActivate(*this);
    }
    virtual void Update(float /*seconds*/) {}
    void Deactivate() {
        isDeactivated = true;
        if (onDeactivate) onDeactivate();
    }

    bool isDeactivated = false;
    std::function<void(SlotEvent&)> onActivate;
    std::function<void()> onDeactivate;
};

/// Plays a timeline when its turn comes.
class EventTweenSequence : public SlotEvent {
public:
    explicit EventTweenSequence(SharedTimeline sequence) : sequence_(std::move(sequence)) {}

    void Activate() override {
        SlotEvent::Activate();
        sequence_->seek(0);
    }
    void Update(float seconds) override {
        sequence_->advance(seconds);
        if (sequence_->isComplete()) Deactivate();
    }

private:
    SharedTimeline sequence_;
};

}  // namespace darov::Rotaval
