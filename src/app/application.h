#pragma once

#include <memory>

#include "app/options.h"
#include "core/client.h"

namespace darov {

namespace standin {
class StandIn;
}

/// The whole game, wired together and about to show its first scene. A window or the driver runs its frames.
class Application {
public:
    explicit Application(Options options);
    ~Application();

    Host& host() { return host_; }
    const Options& options() const { return options_; }
    /// Null when a server was given.
    standin::StandIn* standIn() { return standIn_.get(); }

private:
    Options options_;
    Host host_;
    // After the host, whose clock it runs on, and before the client, which needs its addresses.
    std::shared_ptr<standin::StandIn> standIn_;
    Client client_;
};

}  // namespace darov
