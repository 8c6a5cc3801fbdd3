#pragma once

#include <memory>

#include "app/data_folder_lock.h"
#include "app/options.h"
#include "core/client.h"
#include "platform/device/local/toasts.h"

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
    /// Throws FolderInUse when another copy runs on the same data folder.
    /// Null when a server was given.
    standin::StandIn* standIn() { return standIn_.get(); }

private:
    Options options_;
    // Before anything reads or writes the folder.
    DataFolderLock lock_;
    Host host_;
    // Its own, so that clearing the device's notifications does not take its message away.
    Toasts notices_;
    // After the host, whose clock it runs on, and before the client, which needs its addresses.
    std::shared_ptr<standin::StandIn> standIn_;
    Client client_;
};

}  // namespace darov
