/*
 * Owns the desktop's device services through one LocalDevices object and hands out references to
 * them. Building Devices builds that object: the storage is opened first, the identity is then
 * read from it, and the services follow. The references last only as long as the Devices does,
 * while makeWebView() gives the new view to its caller.
 */
#include "platform/device/devices.h"

#include <fmt/core.h>

#include "platform/device/local/local_devices.h"
#include "platform/device/local/local_web_view.h"
#include "platform/host/host.h"

namespace darov {
namespace {

// A dataDir of "save" gives "save/device". An empty one stays empty, as it would otherwise become
// "/device", a path at the root of the file system.
std::string storageDirectory() {
    const std::string& data = host().options().dataDir;
    return data.empty() ? data : data + "/device";
}

DeviceIdentity identify(Preferences& storage) {
    constexpr char kKey[] = "uniqueId";
    // Its own generator, so that the first run of a seed deals the same as the later ones.
    Random random(host().options().seed ^ static_cast<std::uint64_t>(host().options().startTime.epochMilliseconds()));
    if (!storage.has(kKey)) {
        // Drawn in a statement of its own, because the order in which function arguments are
        // evaluated is unspecified: with both calls in the argument list, one seed could give two
        // different ids.
        const std::uint64_t high = random.next();
        storage.setString(kKey, fmt::format("{:016x}{:016x}", high, random.next()));
    }
    return {storage.getString(kKey), "Desktop", "Linux"};
}

}  // namespace

// Members are built in the order of their declaration, and storage is declared before identity, so
// identify() gets a finished store.
LocalDevices::LocalDevices() : storage(storageDirectory()), identity(identify(storage)) {}

Devices::Devices() : local_(std::make_unique<LocalDevices>()) {}

// Defined here, where LocalDevices is complete; the header only declares it, and a unique_ptr
// cannot delete an incomplete type.
Devices::~Devices() = default;

const DeviceIdentity& Devices::identity() const {
    return local_->identity;
}

Activity& Devices::activity() const {
    return local_->activity;
}

Billing& Devices::billing() const {
    return local_->billing;
}

Browser& Devices::browser() const {
    return local_->browser;
}

GamesSignIn& Devices::signIn() const {
    return local_->signIn;
}

Notifications& Devices::notifications() const {
    return local_->notifications;
}

OneStoreBilling& Devices::oneStore() const {
    return local_->oneStore;
}

PushService& Devices::push() const {
    return local_->push;
}

RewardedOffers& Devices::rewardedOffers() const {
    return local_->offers;
}

std::unique_ptr<WebView> Devices::makeWebView(float top) const {
    return makeLocalWebView(top);
}

}  // namespace darov
