/*
 * Ends the application, on Android through the activity with a 0.5 delay, elsewhere through the
 * host.
 */
#include "core/services/quit.h"

#include "platform/device/activity.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"

namespace darov {

void CloseGame() {
    if (host().platform() != Platform::Android) return host().quit();
    host().devices().activity().exit(0.5);
}

void quitApplication() {
    host().quit();
}

}  // namespace darov
