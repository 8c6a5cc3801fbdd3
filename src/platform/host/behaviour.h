#pragma once

#include <functional>
#include <string>

#include "platform/host/sequence.h"
#include "platform/host/weak.h"

namespace darov {

/// Anything that acts over time: a scene's controller, one of its features, or a service that outlives scenes. The host
/// calls its hooks for as long as it exists, and its sequences end with it.
class Behaviour : public Tracked {
public:
    Behaviour();
    virtual ~Behaviour();

    /// Starts a sequence; its first step runs within the call.
    SequenceHandle run(Sequence sequence);
    /// Several sequences may share a name; stop() ends them all.
    SequenceHandle run(std::string name, Sequence sequence);
    SequenceHandle restart(std::string name, Sequence sequence);

    /// A delayed call. A named one is cancelled by stop().
    SequenceHandle after(double seconds, std::function<void()> call);
    SequenceHandle after(std::string name, double seconds, std::function<void()> call);

    void stop(std::string_view name);
    void stopAll();
    bool running(std::string_view name) const;

protected:
    friend class Host;

    virtual void onFrame() {}
    virtual void onPause() {}
    virtual void onResume() {}
    /// The back key goes to the youngest behaviour first, until one returns true.
    virtual bool onBack() { return false; }
    /// For services that outlive scenes: just before a scene is destroyed, and just after the next has started.
    virtual void onSceneEnd() {}
    virtual void onSceneStart() {}
};

/// A scene's controller. Its constructor builds the nodes under host().stage(); start() follows before the first frame.
class Scene : public Behaviour {
protected:
    friend class Host;

    virtual void start() {}
};

}  // namespace darov
