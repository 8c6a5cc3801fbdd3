#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace darov {

struct RunningSequence;

/// A timed sequence: a coroutine that waits on the host's clock. It does nothing until a Behaviour runs it or another
/// sequence awaits it.
///
///     Sequence Seat::blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             mark_->visible = !mark_->visible;
///             co_await wait(0.5);
///         }
///     }
///
/// Write sequences as functions that take their arguments by value: references, string views and a lambda's captures
/// are dead after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        RunningSequence* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame self) noexcept { return self.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a sequence runs it as a part of the awaiting one: they stop and fail together.
    bool await_ready() const { return frame_.done(); }
    std::coroutine_handle<> await_suspend(Frame caller) const {
        frame_.promise().running = caller.promise().running;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Sequence(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a sequence waits for. It never resumes in the frame in which it began to wait.
struct [[nodiscard]] Wait {
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Sequence::Frame frame);
    void await_resume() const {}
};

inline Wait wait(double seconds) {
    return {.seconds = seconds};
}

inline Wait nextFrame() {
    return {};
}

/// Goes on at once if the condition holds, otherwise in the first frame in which it does.
inline Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// Refers to a started sequence without keeping it alive.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool running() const;
    /// A sequence that stops itself goes on until its next wait.
    void stop() const;

private:
    friend class Scheduler;
    explicit SequenceHandle(std::weak_ptr<RunningSequence> sequence) : sequence_(std::move(sequence)) {}

    std::weak_ptr<RunningSequence> sequence_;
};

/// Resumes the waiting sequences once a frame, in the order they were started. Game code uses it through Behaviour.
class Scheduler {
public:
    /// Runs the first step before it returns.
    SequenceHandle start(const void* owner, std::string name, Sequence sequence);
    /// An empty name stands for all of the owner's sequences.
    void stop(const void* owner, std::string_view name);
    bool running(const void* owner, std::string_view name) const;

    /// Moves the clock on to a new frame, in which resumeDue() is then called.
    void advance(double seconds);
    void resumeDue();
    double time() const { return time_; }

private:
    friend struct Wait;
    static void resume(RunningSequence& sequence);

    std::vector<std::shared_ptr<RunningSequence>> sequences_;
    double time_ = 0;
    unsigned long frame_ = 0;
};

}  // namespace darov
