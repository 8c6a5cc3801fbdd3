/*
 * Fills Options from three layers: the defaults already in it, a settings file and the command
 * line, which wins over the file. The add functions only register options; values are read and
 * checked when parseOptions calls app.parse, so the objects they bind to must outlive that call.
 * The readers report bad text by throwing CLI::ValidationError, which parseOptions turns into one
 * line on stderr and a status.
 */
#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/host/text.h"

namespace darov {
namespace {

// Bad options end with 2, while main returns 1 for a failure after parsing.
constexpr int kBadUsage = 2;

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is then
// /home/a/.local/share/darov; without HOME it lies below the current directory.
std::string userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/darov", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/darov", home ? home : ".");
}

std::optional<int> numberBetween(std::string_view text, int low, int high) {
    const auto number = parseInteger<int>(text);
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

void readServer(const std::string& text, Deployment& deployment) {
    const auto parts = split(text, ':');
    const auto bytes = split(parts[0], '.');
    const auto port = parts.size() == 2 ? numberBetween(parts[1], 1, 65535) : deployment.serverPort;
    // The character test keeps out signs and blanks, whatever parseInteger accepts; the count of
    // four keeps out short forms such as 10.1.
    const bool numeric = text.find_first_not_of("0123456789.:") == std::string::npos && bytes.size() == 4 &&
                         std::ranges::all_of(bytes, [](auto byte) { return numberBetween(byte, 0, 255).has_value(); });
    if (parts.size() > 2 || !port || !numeric)
        throw CLI::ValidationError("--server", "expected IP[:PORT], such as 127.0.0.1:9011");
    deployment.serverIp = parts[0];
    deployment.serverPort = *port;
}

void readWindow(const std::string& text, HostOptions& host) {
    const auto sides = split(text, 'x');
    const auto width = numberBetween(sides.front(), 320, 8192);
    const auto height = numberBetween(sides.back(), 180, 8192);
    // Text without an x gives one side that serves as both front and back, so the count must be
    // checked too: "800" would otherwise pass as 800x800.
    if (sides.size() != 2 || !width || !height)
        throw CLI::ValidationError("--window", "expected WxH, from 320x180 to 8192x8192");
    host.windowWidth = *width;
    host.windowHeight = *height;
}

void addBaseAddress(CLI::App& app, const std::string& name, std::string& address, const std::string& help) {
    const bool endsInSlash = address.ends_with('/');
    const auto read = [name, &address, endsInSlash](std::string text) {
        if (text.find("://") == std::string::npos) text = address.substr(0, address.find("://") + 3) + text;
        while (text.ends_with('/')) text.pop_back();
        if ((!text.starts_with("http://") && !text.starts_with("https://")) || text.find(' ') != std::string::npos) {
            throw CLI::ValidationError(name, "expected an http or https address");
        }
        address = endsInSlash ? text + "/" : text;
    };
    app.add_option_function<std::string>(name, read, help)->type_name("URL");
}

void addDeploymentOptions(CLI::App& app, Deployment& deployment) {
    app.add_option_function<std::string>(
           "--server", [&](const std::string& text) { readServer(text, deployment); },
           "The game server (port 9011). Given, no stand-in starts")
        ->type_name("IP[:PORT]");
    addBaseAddress(app, "--web-host", deployment.webHost, "Banners, notices and in-app pages");
    addBaseAddress(app, "--photo-base", deployment.photoBase, "Profile photos");
    addBaseAddress(app, "--status-url", deployment.statusUrl, "The server-status page");
    addBaseAddress(app, "--relay-base", deployment.relayBase, "The identity-verification relay");
    addBaseAddress(app, "--terms-host", deployment.termsHost, "The terms pages");
    app.add_option_function<std::string>(
           "--store", [&](const std::string& store) { deployment.googleStore = store == "google"; },
           "The store of this build")
        ->check(CLI::IsMember({"google", "onestore"}));
    app.add_option("--support-address", deployment.supportAddress, "The support e-mail address");
    app.add_option("--market-url", deployment.marketUrl, "This game's store page");
    app.add_option("--google-market-prefix", deployment.googleMarketPrefix, "Before a forced update's id");
    app.add_option("--onestore-market-prefix", deployment.oneStoreMarketPrefix, "The same for ONE store");
    app.add_option("--poker-google-url", deployment.pokerGoogleUrl, "The poker app's store page");
    app.add_option("--poker-onestore-url", deployment.pokerOneStoreUrl, "The same for ONE store");
    app.add_option("--onestore-app-id", deployment.oneStoreAppId, "This game's id at ONE store");
    app.add_option("--onestore-product-ids", deployment.oneStoreProductIds,
                   "ONE store's ids of the five diamond packs and the three chance offers")
        ->delimiter(',');
}

void addHostOptions(CLI::App& app, HostOptions& host) {
    // Static, because the callback reads it during parsing, after this function has returned.
    static const std::map<std::string, Platform> kPlatforms{
        {"android", Platform::Android}, {"desktop", Platform::Desktop}, {"iphone", Platform::IPhone}};
    app.add_option_function<std::string>(
           "--platform", [&](const std::string& name) { host.platform = kPlatforms.at(name); },
           "Whose roads the client takes (android)")
        ->check(CLI::IsMember(kPlatforms));
    app.add_option("--account", host.account, "The id that the local sign-in service reports");
    app.add_option("--data-dir", host.dataDir, "Where preferences and the stand-in's account are kept");
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { readWindow(text, host); }, "The window's size (1280x720)")
        ->type_name("WxH");
    app.add_option("--seed", host.seed, "The seed of every random source");
}

}  // namespace

std::optional<int> parseOptions(int argc, const char* const* argv, Options& options) {
    options.host.dataDir = userDataFolder();

    CLI::App app("Darov, the Korean flower-card game");
    app.set_config("--settings", "", "A TOML file with any of these options as keys");
    app.allow_config_extras(CLI::config_extras_mode::error);
    addDeploymentOptions(app, options.deployment);
    addHostOptions(app, options.host);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI::Success derives from CLI::Error, so it must be caught first; exit() prints the help
        // and gives 0.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        fmt::print(stderr, "darov: {}\n", error.what());
        return kBadUsage;
    }
    // Options set by the settings file count as well as those on the command line. Names are
    // stored without their dashes, which is how usesStandIn looks for "server".
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0) options.given.insert(option->get_single_name());
    }
    return std::nullopt;
}

}  // namespace darov
