#pragma once

#include "app/driver.h"
#include "platform/host/host.h"
#include "support/test_environment.h"

namespace darov {

/// A bare host without scenes, and a driver for it. Add a Client to test the core.
class HostTest : public TestEnvironment {
protected:
    explicit HostTest(HostOptions options = {}) : engine(inDataDir(std::move(options))) {}

    Host engine;
    Driver drive{engine};

private:
    HostOptions inDataDir(HostOptions options) const {
        options.dataDir = dataDir();
        return options;
    }
};

}  // namespace darov
