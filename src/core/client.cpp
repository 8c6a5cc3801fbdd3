#include "core/client.h"

#include <cassert>

#include "core/state/deployment.h"
#include "platform/host/host.h"

namespace darov {
namespace {

RunState* current = nullptr;

}  // namespace

// A member may use the accessors of those above it, from its constructor on.
struct RunState {
    struct Registration {
        explicit Registration(RunState* state) {
            assert(!current);
            current = state;
        }
        ~Registration() { current = nullptr; }
    };

    explicit RunState(Deployment settings) : deployment(std::move(settings)) {}

    Registration registration{this};
    Deployment deployment;
};

Client::Client(const Deployment& deployment) : state_(std::make_unique<RunState>(deployment)) {}

Client::~Client() {
    host().endScene();
}

const Deployment& Deployment::Instance() {
    return current->deployment;
}

}  // namespace darov
