/*
 * Hands an address to the desktop's own opener in a separate process, once its form has been
 * checked. An accepted address is recorded, and under a script nothing more happens. Otherwise the
 * child runs by itself, and a coroutine polls for its end, so the game neither waits for it nor
 * leaves a zombie process.
 */
#include "platform/device/local/local_browser.h"

#include <algorithm>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov {
namespace {

bool allowed(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return knownScheme && std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

// With WNOHANG, waitpid returns 0 at once while the child still runs. The child's id, or -1 for an
// error, ends the loop.
Sequence reap(pid_t child) {
    while (waitpid(child, nullptr, WNOHANG) == 0) co_await wait(1);
}

}  // namespace

void LocalBrowser::open(const std::string& url) {
    if (!allowed(url)) return logWarning("refused to open an address that is not http, https or mailto");
    opened.push_back(url);
    if (host().options().scripted) return;

    char program[] = "xdg-open";
    // A copy, because the argument array needs writable text. The address travels as one argument,
    // so an & in it needs no quoting.
    std::string address = url;
    char* const arguments[] = {program, address.data(), nullptr};

    // A browser that inherited the game's socket would keep the connection open after the game has closed it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptor 3 and all above it in the child; standard input, output and error stay
    // open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) return logWarning("cannot start {}: {}", program, std::strerror(error));
    run(reap(child));
}

}  // namespace darov
