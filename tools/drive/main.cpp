/*
 * Runs the application under commands read from standard input and turns their outcome into the
 * exit code.
 */
#include <iostream>

#include "app/application.h"
#include "app/driver.h"
#include "app/driver_commands.h"

int main(int argc, char** argv) try {
    darov::Options options;
    if (const auto status = darov::parseOptions(argc, argv, options)) return *status;

    darov::Application application(options);
    // The driver is given application's host, so application is declared first and destroyed last.
    darov::Driver driver(application.host(), !options.usesStandIn());
    driver.frame();
    return darov::runCommands(driver, std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "darov-drive: " << failure.what() << '\n';
    return 1;
}
