#pragma once

#include <string>

#include "platform/device/callback.h"

namespace darov {

struct PhotoRequest {
    /// Ends in a slash.
    std::string photoBase;
    std::string playerId;

    Callback<> refused;
    Callback<> uploadStarted;
    /// Whether it succeeded or not.
    Callback<> uploadEnded;
};

/// The application's own native side. Its answers are texts, as they cross the bridge.
class Activity {
public:
    virtual ~Activity() = default;

    virtual void GetDeviceWidthSize(Callback<std::string> answer) = 0;
    virtual void GetDeviceHeightSize(Callback<std::string> answer) = 0;
    virtual void getPhoneInfo(Callback<std::string> answer) = 0;
    /// "true" when the poker app is installed.
    virtual void getPokerInfo(Callback<std::string> answer) = 0;
    virtual void StartPoker() = 0;
    /// Asks for the permission, lets the player choose a photo and uploads it.
    virtual void requestPermission_PhoTo(PhotoRequest request) = 0;

    /// The quit plug-in: it ends the application, whatever scene shows by then.
    virtual void exit(double afterSeconds) = 0;

    /// The low-latency player for clicks.
    virtual int loadSound(const std::string& name) = 0;
    virtual void playSound(int id) = 0;

    virtual void keepScreenAwake() = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace darov
