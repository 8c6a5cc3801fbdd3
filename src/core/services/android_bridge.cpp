/*
 * Asks the Android activity for the screen size, phone details and an installed app, and stores
 * the answers in Darov and User. The activity pointer is set once in the constructor, and the
 * public methods do nothing while it is null. The size comes in a chain: the width's answer
 * requests the height, and the height's answer works out the aspect ratio.
 */
#include "core/services/android_bridge.h"

#include <numeric>

#include "core/state/darov.h"
#include "core/state/user.h"
#include "platform/device/activity.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/text.h"

namespace darov {
namespace {

// On false, `pixels` keeps its old value and the caller stops the chain.
bool readPixels(const std::string& answer, int& pixels) {
    const auto number = parseInteger<int>(answer);
    if (!number || *number < 0) {
        logWarning("the activity's screen size is not a number of pixels");
        return false;
    }
    pixels = *number;
    return true;
}

void getWH(Darov& state) {
    // Reduces the size to its smallest whole ratio: 1080 by 2400 has the divisor 120 and gives 9
    // to 20. The divisor is 0 only when both sides are 0, and the ratio is then 0 to 0.
    const int divisor = std::gcd(state.device_width, state.device_height);
    state.war = divisor == 0 ? 0 : state.device_width / divisor;
    state.har = divisor == 0 ? 0 : state.device_height / divisor;
}

}  // namespace

ZarvekAndroidPluginsDarov::ZarvekAndroidPluginsDarov() {
    if (host().platform() == Platform::Android) plugins_ = &host().devices().activity();
}

void ZarvekAndroidPluginsDarov::getDeviceSize() {
    if (!plugins_) return;
    plugins_->GetDeviceWidthSize({this, [this](const std::string& width) { ReceiveDeviceWidthSize(width); }});
}

void ZarvekAndroidPluginsDarov::ReceiveDeviceWidthSize(const std::string& width) {
    if (!readPixels(width, Darov::Instance().device_width)) return;
    // Requested only after the width is stored, so that getWH finds both sides.
    plugins_->GetDeviceHeightSize({this, ReceiveDeviceHeighthSize});
}

void ZarvekAndroidPluginsDarov::ReceiveDeviceHeighthSize(const std::string& height) {
    if (readPixels(height, Darov::Instance().device_height)) getWH(Darov::Instance());
}

void ZarvekAndroidPluginsDarov::getPhoneInfo() {
    if (!plugins_) return;
    plugins_->getPhoneInfo({this, [](const std::string& info) { User::Instance().user_phone_info = info; }});
}

void ZarvekAndroidPluginsDarov::getPokerInfo() {
    if (!plugins_) return;
    plugins_->getPokerInfo(
        {this, [](const std::string& installed) { User::Instance().isZarvekPokerInstalled = installed == "true"; }});
}

void ZarvekAndroidPluginsDarov::StartZarvekPoker() {
    if (plugins_) plugins_->StartPoker();
}

void ZarvekAndroidPluginsDarov::CheckPermission_PhoTo(Weak<PhotoUploadListener> listener) {
    if (!plugins_) return;
    const auto tell = [&](void (PhotoUploadListener::*method)()) {
        // The listener is held weakly and tested when the answer comes, so a screen that has
        // closed meanwhile is skipped.
        return Callback<>(this, [listener, method] {
            if (listener) (listener.get()->*method)();
        });
    };
    plugins_->requestPermission_PhoTo({
        .photoBase = Darov::Instance().ProfileServerIp_Down,
        .playerId = User::Instance().id,
        .refused = tell(&PhotoUploadListener::Permission_Photo_Fail),
        .uploadStarted = tell(&PhotoUploadListener::ShowWaitPannel),
        .uploadEnded = tell(&PhotoUploadListener::CloseWaitPannel),
    });
}

}  // namespace darov
