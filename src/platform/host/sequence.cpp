/*
 * Runs coroutines against a clock that advance() moves. start() makes a record for a coroutine and
 * runs its first step; a co_await on a Wait notes in that record which frame to resume and when;
 * resumeDue() goes through the records in starting order and resumes those that are due. advance()
 * has to come before resumeDue(), because a record is passed over while the frame number is still
 * the one in which it began to wait.
 */
#include "platform/host/sequence.h"

#include <algorithm>
#include <optional>

#include "platform/host/log.h"

namespace darov {

struct RunningSequence {
    Scheduler* scheduler = nullptr;
    const void* owner = nullptr;
    std::string name;
    std::optional<Sequence> root;
    // The coroutine that is waiting, which may be one awaited by root. Resuming goes straight to
    // it, while root tells when the whole sequence is over.
    std::coroutine_handle<> innermost;
    double wakeTime = 0;
    unsigned long waitingSinceFrame = 0;
    std::function<bool()> condition;
    bool executing = false;
    bool ended = false;

    bool matches(const void* wantedOwner, std::string_view wantedName) const {
        return !ended && owner == wantedOwner && (wantedName.empty() || name == wantedName);
    }

    // The frame of a sequence that is executing is destroyed once it has suspended.
    void end() {
        ended = true;
        // A coroutine cannot be destroyed while it runs, so here it is merely marked; resume()
        // calls end() again once control is back.
        if (executing) return;
        condition = nullptr;
        root.reset();
    }
};

namespace {

// Six frames of 1/60 s must count as 0.1 s although neither is exact in binary.
constexpr double kClockTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(Sequence::Frame frame) {
    RunningSequence& sequence = *frame.promise().running;
    sequence.innermost = frame;
    // With 0 seconds this lies just before the present, so the frame number alone holds the
    // sequence until the next frame.
    sequence.wakeTime = sequence.scheduler->time_ + seconds - kClockTolerance;
    sequence.waitingSinceFrame = sequence.scheduler->frame_;
    // Also clears the condition of an earlier wait when this one has none.
    sequence.condition = std::move(condition);
}

bool SequenceHandle::running() const {
    const auto sequence = sequence_.lock();
    return sequence && !sequence->ended;
}

void SequenceHandle::stop() const {
    if (const auto sequence = sequence_.lock()) sequence->end();
}

SequenceHandle Scheduler::start(const void* owner, std::string name, Sequence sequence) {
    auto started = std::make_shared<RunningSequence>();
    started->scheduler = this;
    started->owner = owner;
    started->name = std::move(name);
    // Taken before the move below empties `sequence`.
    started->innermost = sequence.frame_;
    sequence.frame_.promise().running = started.get();
    started->root = std::move(sequence);
    sequences_.push_back(started);
    resume(*started);
    return SequenceHandle(started);
}

void Scheduler::stop(const void* owner, std::string_view name) {
    // By index: what a dying frame held may start sequences as it is destroyed.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i]->matches(owner, name)) sequences_[i]->end();
    }
}

bool Scheduler::running(const void* owner, std::string_view name) const {
    return std::ranges::any_of(sequences_, [&](const auto& sequence) { return sequence->matches(owner, name); });
}

void Scheduler::advance(double seconds) {
    time_ += seconds;
    ++frame_;
}

void Scheduler::resumeDue() {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        RunningSequence& sequence = *sequences_[i];
        if (!sequence.ended && sequence.waitingSinceFrame != frame_ && time_ >= sequence.wakeTime) resume(sequence);
    }
    // Left until after the loop, so that the indices stay valid while sequences run and start
    // others.
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->ended; });
}

void Scheduler::resume(RunningSequence& sequence) {
    sequence.executing = true;
    try {
        // A condition that is still false leaves the wait as it was, to be tested again next
        // frame.
        if (!sequence.condition || sequence.condition()) sequence.innermost.resume();
        if (sequence.root->frame_.done()) {
            sequence.ended = true;
            // Rethrows what the coroutine threw, so that the handler below logs it.
            sequence.root->await_resume();
        }
    } catch (const std::exception& failure) {
        logError("sequence '{}' failed: {}", sequence.name, failure.what());
        sequence.ended = true;
    }
    sequence.executing = false;
    if (sequence.ended) sequence.end();
}

}  // namespace darov
