/*
 * Runs timed sequences for an object, which is passed to the host's scheduler as their owner along
 * with a name. Both forms of after() wrap a plain call in a sequence that waits first, and every
 * start ends in the named run().
 */
#include "platform/host/behaviour.h"

#include "platform/host/host.h"

namespace darov {
namespace {

// The call is taken by value so that the coroutine keeps it through the wait.
Sequence callLater(double seconds, std::function<void()> call) {
    co_await wait(seconds);
    call();
}

}  // namespace

Behaviour::Behaviour() {
    host().behaviours_.emplace_back(this);
}

Behaviour::~Behaviour() {
    stopAll();
}

SequenceHandle Behaviour::run(Sequence sequence) {
    return run({}, std::move(sequence));
}

SequenceHandle Behaviour::run(std::string name, Sequence sequence) {
    return host().scheduler_.start(this, std::move(name), std::move(sequence));
}

SequenceHandle Behaviour::restart(std::string name, Sequence sequence) {
    // Stopping comes first: afterwards it would hit the new sequence, and the name is moved away.
    stop(name);
    return run(std::move(name), std::move(sequence));
}

SequenceHandle Behaviour::after(double seconds, std::function<void()> call) {
    return run(callLater(seconds, std::move(call)));
}

SequenceHandle Behaviour::after(std::string name, double seconds, std::function<void()> call) {
    return run(std::move(name), callLater(seconds, std::move(call)));
}

void Behaviour::stop(std::string_view name) {
    host().scheduler_.stop(this, name);
}

void Behaviour::stopAll() {
    stop({});
}

bool Behaviour::running(std::string_view name) const {
    return host().scheduler_.running(this, name);
}

}  // namespace darov
