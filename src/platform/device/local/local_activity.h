/*
 * Answers the application's questions from plain public fields, which a test can set beforehand or
 * read afterwards. The text queries reach their receiver in a later frame, while StartPoker(),
 * keepScreenAwake() and setTargetFrameRate() only record the call. The photo request is the one
 * with several steps, and it uses the sheet, the storage and the toasts in turn.
 */
#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/activity.h"
#include "platform/device/local/local_service.h"
#include "platform/device/local/sheet.h"
#include "platform/device/local/toasts.h"

namespace darov {

class Preferences;

/// Its screen is the window, and its gallery a few built-in pictures.
class LocalActivity : public Activity, public LocalService {
public:
    // Keeps references to both, so they must outlive this object; LocalDevices declares them
    // before it.
    LocalActivity(Preferences& storage, Toasts& toasts);

    // answer() copies the text at the call, so changing the field before the next frame affects
    // only later questions.
    void GetDeviceWidthSize(Callback<std::string> done) override { answer(done, width); }
    void GetDeviceHeightSize(Callback<std::string> done) override { answer(done, height); }
    void getPhoneInfo(Callback<std::string> done) override { answer(done, phoneInfo); }
    void getPokerInfo(Callback<std::string> done) override { answer(done, pokerInfo); }
    void StartPoker() override { ++pokerStarts; }
    void requestPermission_PhoTo(PhotoRequest request) override;
    void exit(double afterSeconds) override;
    int loadSound(const std::string& name) override;
    void playSound(int id) override;
    void keepScreenAwake() override { screenAwake = true; }
    void setTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

    std::string width;
    std::string height;
    std::string phoneInfo = "local";
    std::string pokerInfo = "false";
    int pokerStarts = 0;
    bool screenAwake = false;
    int targetFrameRate = 0;

private:
    void choosePhoto(const PhotoRequest& request);
    Sequence upload(PhotoRequest request, std::string picture);

    Preferences& storage_;
    Toasts& toasts_;
    // Serves the permission question first and the gallery after it.
    Sheet sheet_;
    // Index 0 holds the sound with id 1.
    std::vector<std::string> sounds_;
    AudioPlayer player_;
};

}  // namespace darov
