#pragma once

#include <memory>
#include <string>

namespace darov {

class Activity;
class Billing;
class Browser;
class GamesSignIn;
class Notifications;
class OneStoreBilling;
class PushService;
class RewardedOffers;
class WebView;
struct LocalDevices;

struct DeviceIdentity {
    /// The same in every run with the same data directory.
    std::string uniqueId;
    std::string model;
    std::string systemName;
};

/// What a phone would provide, reached through host().devices(). Every answer comes on the main thread, in a later
/// frame than its question.
class Devices {
public:
    /// Needs the host's options and clock, and none of its other services until it is used.
    Devices();
    ~Devices();

    const DeviceIdentity& identity() const;
    Activity& activity() const;
    /// The Apple store on an iPhone, Google Play elsewhere.
    Billing& billing() const;
    Browser& browser() const;
    GamesSignIn& signIn() const;
    Notifications& notifications() const;
    OneStoreBilling& oneStore() const;
    PushService& push() const;
    RewardedOffers& rewardedOffers() const;

    /// An empty view over the whole screen but the `top` design pixels.
    std::unique_ptr<WebView> makeWebView(float top) const;

    /// The implementations behind the interfaces, for tests to script (platform/device/local/local_devices.h).
    LocalDevices& local() const { return *local_; }

private:
    std::unique_ptr<LocalDevices> local_;
};

}  // namespace darov
