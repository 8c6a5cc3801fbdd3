#include <random>

#include <fmt/core.h>

#include "app/application.h"
#include "platform/host/window.h"

int main(int argc, char** argv) try {
    darov::Options options;
    options.host.seed = std::random_device{}();
    if (const auto status = darov::parseOptions(argc, argv, options)) return *status;
    darov::useRealTime(options.host);

    darov::Application application(std::move(options));
    darov::runInWindow(application.host(), "다로브", "icon_gold");
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "darov: {}\n", failure.what());
    return 1;
}
