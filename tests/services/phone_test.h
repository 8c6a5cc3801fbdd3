/*
 * Gives the service tests a whole client whose scenes are empty, so that a test sees the services
 * without a real screen around them. The launch method builds host, client and driver in that
 * order and can be called again to act as a restart, with the options and the data directory kept.
 */
#pragma once

#include <optional>

#include "app/driver.h"
#include "core/client.h"
#include "core/state/deployment.h"
#include "core/state/scenes.h"
#include "platform/device/local/local_devices.h"
#include "platform/host/host.h"
#include "support/test_environment.h"

namespace darov {

/// A client with empty scenes that can be launched again on the same data.
class PhoneTest : public TestEnvironment {
protected:
    PhoneTest() {
        options.dataDir = dataDir();
        launch();
    }

    void launch(Platform platform = Platform::Android) {
        // The client and the driver go before the host is replaced, because the driver refers to
        // the old one.
        client_.reset();
        drive.reset();
        options.platform = platform;
        host_.emplace(options);
        for (const auto name : kSceneNames)
            host_->addScene(std::string(name), [this] { return std::make_unique<EmptyScene>(scenesBackKeys); });
        client_.emplace(deployment);
        drive.emplace(*host_);
    }

    void enter(SceneId scene) {
        loadScene(scene);
        play(0.1);
    }

    // Look this up again after a launch, since the devices belong to the host that was replaced.
    static LocalDevices& phone() { return host().devices().local(); }
    void play(double seconds) { drive->wait(seconds); }
    void tap(std::string_view name) { drive->tap(name); }
    bool shows(std::string_view text) const { return drive->showsText(text); }

    HostOptions options;
    Deployment deployment;
    // Declared ahead of the host because the scenes hold a reference to it and must not outlive
    // it.
    int scenesBackKeys = 0;

private:
    struct EmptyScene : Scene {
        explicit EmptyScene(int& counter) : backKeys(counter) {}
        bool onBack() override { return ++backKeys > 0; }

        int& backKeys;
    };

    std::optional<Host> host_;
    std::optional<Client> client_;

protected:
    // Declared last so that it is destroyed first, before the host it was built on.
    std::optional<Driver> drive;
};

}  // namespace darov
