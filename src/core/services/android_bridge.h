#pragma once

#include <string>

#include "platform/host/weak.h"

namespace darov {

/// The screen that hears how the choice and upload of a photo goes.
class PhotoUploadListener {
public:
    virtual void ShowWaitPannel() = 0;
    virtual void CloseWaitPannel() = 0;
    virtual void Permission_Photo_Fail() = 0;

protected:
    ~PhotoUploadListener() = default;
};

/// The game's side of the Android activity: its answers go into Darov and User. On other platforms it does nothing.
class ZarvekAndroidPluginsDarov : public Tracked {
public:
    static ZarvekAndroidPluginsDarov& Instance();
    ZarvekAndroidPluginsDarov();

    void getDeviceSize();
    void getPhoneInfo();
    void getPokerInfo();
    void StartZarvekPoker();
    void CheckPermission_PhoTo(Weak<PhotoUploadListener> listener);

private:
    void ReceiveDeviceWidthSize(const std::string& width);
    static void ReceiveDeviceHeighthSize(const std::string& height);

    /// Null off Android.
    class Activity* plugins_ = nullptr;
};

}  // namespace darov
