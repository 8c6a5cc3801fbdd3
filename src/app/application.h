#pragma once

#include "app/options.h"
#include "core/client.h"

namespace darov {

/// The whole game, wired together and about to show its first scene. A window or the driver runs its frames.
class Application {
public:
    explicit Application(Options options);
    ~Application();

    Host& host() { return host_; }
    const Options& options() const { return options_; }

private:
    Options options_;
    Host host_;
    // The stand-in server goes here: after the host, whose clock it runs on, and before the client, which needs its
    // addresses.
    Client client_;
};

}  // namespace darov
