#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The music outside the table: one looping player that fades out before it switches or stops.
class BG_Manager : public Behaviour {
public:
    static constexpr int kMain = 1;
    static constexpr int kMiniGame = 3;

    static BG_Manager& Instance();

    void PlayMainSound();
    void PlayMiniGameSound();
    void StopBGSound();

    /// A switch or a stop is fading the music out. With both set, the music ends stopped.
    bool isChange = false;
    bool isEnd = false;
    /// The selected piece; 0 before any.
    int now_sound = 0;
    AudioPlayer audio;

private:
    void onFrame() override;
    void select(int piece);

    double startTime_ = 0;
};

/// The shared click: through the native player on Android, through ButtonTouchSound elsewhere.
class EffectSound_Manager {
public:
    static EffectSound_Manager& Instance();
    EffectSound_Manager();

    void ButtonSound() const;

    bool canPlay = true;

private:
    int button_sound_ = 0;
};

class ButtonTouchSound {
public:
    static ButtonTouchSound& Instance();

    void ButtonSound();

private:
    AudioPlayer audio_;
};

/// Replaces the music and click managers with fresh ones, for a new pass through the start-up road.
void resetSoundManagers();

/// A scene's player of one clip out of a list.
class Effect_Sound {
public:
    explicit Effect_Sound(std::vector<std::string> clips) : audio_clip(std::move(clips)) {}

    void PlayEffectSound(int index);

    AudioPlayer audio;
    std::vector<std::string> audio_clip;
};

}  // namespace darov
