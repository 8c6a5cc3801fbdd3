#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/state/deployment.h"
#include "platform/host/host.h"

namespace darov {

struct Options {
    HostOptions host;
    Deployment deployment;
    /// The names of the options that were given, such as "server". The stand-in fills in only the addresses that were
    /// not.
    std::set<std::string, std::less<>> given;

    bool usesStandIn() const { return !given.contains("server"); }
};

/// Reads the command line and the settings file it names over the defaults in `options`. Returns an exit status when
/// the program should end instead of run, having printed the help or one line on what is wrong.
std::optional<int> parseOptions(int argc, const char* const* argv, Options& options);

}  // namespace darov
