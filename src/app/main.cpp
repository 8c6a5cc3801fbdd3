/*
 * Parses the options, runs the application in a window and turns the outcome into an exit status.
 */
#include <random>

#include <fmt/core.h>

#include "app/application.h"
#include "app/folder_in_use.h"
#include "platform/host/window.h"

int main(int argc, char** argv) try {
    darov::Options options;
    // Set before parsing, so that --seed replaces it.
    options.host.seed = std::random_device{}();
    if (const auto status = darov::parseOptions(argc, argv, options)) return *status;
    darov::useRealTime(options.host);
    // A copy, because options is moved from below and the handler still needs the host part.
    const darov::HostOptions hostOptions = options.host;

    try {
        darov::Application application(std::move(options));
        darov::runInWindow(application.host(), "다로브", "icon_gold");
    } catch (const darov::FolderInUse& inUse) {
        fmt::print(stderr, "darov: {}\n", inUse.what());
        darov::showFolderInUse(hostOptions, inUse.folder);
        return 1;
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "darov: {}\n", failure.what());
    return 1;
}
