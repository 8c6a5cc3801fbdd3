#pragma once

#include <vector>

#include "platform/host/behaviour.h"
#include "table/actions/cc_action.h"

namespace darov::table {

/// Runs timed actions. Nothing reports their end, and stopping the sequence that started one does not stop it.
class ActionRunner : public Behaviour {
public:
    /// `space` is the node whose children's positions are the points of the table.
    explicit ActionRunner(Ref<Node> space) : space_(std::move(space)) {}

    /// The first step is taken within the call.
    void runAction(CCAction action);
    /// Each begins when the duration of the one before has passed.
    void runAction(std::vector<CCAction> actions);
    void runAfter(float delay, CCAction action);
    void runAfter(float delay, Sequence sequence);

    /// Ends every sequence and action of this runner where it is.
    void halt();

protected:
    void onFrame() override;

private:
    struct Running {
        CCAction action;
        Vec3 from;
        Vec3 change;
        double startTime;
        float elapsed = 0;
    };

    Sequence RunSequence(std::vector<CCAction> actions);
    /// Returns whether the action goes on.
    bool step(Running& running, float seconds) const;
    Vec3 read(CCAction::Kind kind, const Node& node) const;
    void write(CCAction::Kind kind, Node& node, Vec3 value) const;

    Ref<Node> space_;
    std::vector<Running> actions_;
};

}  // namespace darov::table
