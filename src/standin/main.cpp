#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "standin/stand_in.h"

namespace {

// The handler does nothing but set this, as little else is allowed inside a signal handler; the
// loop sees it at its next turn.
volatile std::sig_atomic_t stopping = 0;

darov::DateTime systemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return darov::DateTime::fromEpochMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

int systemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, so 32400 for UTC+9.
    return static_cast<int>(local.tm_gmtoff);
}

void serve(const darov::standin::Options& options) {
    darov::standin::StandIn standIn(options, systemTime);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });

    const auto& at = standIn.addresses();
    fmt::print("--server {}:{} --web-host {} --photo-base {} --status-url {} --relay-base {}\n", at.serverIp,
               at.serverPort, at.webHost, at.photoBase, at.statusUrl, at.relayBase);
    // Output to a pipe is buffered, so without this a parent process could wait for the addresses
    // while the loop runs.
    std::fflush(stdout);
    while (!stopping) {
        standIn.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

}  // namespace

int main(int argc, char** argv) {
    darov::standin::Options options{.seed = std::random_device()(), .utcOffsetSeconds = systemUtcOffset()};
    CLI::App program("Darov's stand-in server. It prints the options that lead a client to it.");
    program.add_option("--port", options.gamePort, "The game port; a free one unless given")
        ->check(CLI::Range(0, 65535));
    program.add_option("--web-port", options.webPort, "The port of the pages")->check(CLI::Range(0, 65535));
    program.add_option("--data-dir", options.dataDirectory, "Where the account is kept; without it nothing is");
    program.add_option("--seed", options.seed, "The seed of every deal and draw");
    try {
        program.parse(argc, argv);
        serve(options);
    } catch (const CLI::Success& help) {
        // Asking for help arrives here as an exception. This handler must precede the general one,
        // which would report it as an error and return 2.
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "darov-standin: {}\n", error.what());
        return 2;
    }
}
