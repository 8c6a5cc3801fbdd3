#pragma once

#include "platform/device/devices.h"
#include "platform/device/local/local_activity.h"
#include "platform/device/local/local_billing.h"
#include "platform/device/local/local_browser.h"
#include "platform/device/local/local_notifications.h"
#include "platform/device/local/local_offers.h"
#include "platform/device/local/local_push.h"
#include "platform/device/local/local_sign_in.h"
#include "platform/io/preferences.h"

namespace darov {

/// The phone that a desktop pretends to be.
struct LocalDevices {
    LocalDevices();

    /// What the phone itself would remember, apart from the game's preferences.
    Preferences storage;
    DeviceIdentity identity;
    Toasts toasts;

    LocalActivity activity{storage, toasts};
    LocalCheckout checkout{storage};
    LocalBilling billing{checkout};
    LocalOneStore oneStore{checkout};
    LocalBrowser browser;
    LocalSignIn signIn;
    LocalNotifications notifications{storage, toasts};
    LocalPush push;
    LocalOffers offers;
};

}  // namespace darov
