#pragma once

#include "account/settings/settings_view.h"
#include "platform/audio/audio.h"

namespace darov::settings {

/// The three sound switches and the choice of a voice.
class SoundOptions {
public:
    explicit SoundOptions(const SoundPage& view);

    void sendChangedVoice();

private:
    void TouchBackSoundChange();
    void TouchEffectSoundChange();
    void TouchVoiceChange();
    void TouchVoice(int index);
    void showVoice();

    SoundPage view_;
    AudioPlayer samples_;
    /// The voice that the server knows of, and the staged one. Both count as the first while voices are off.
    int Voice_Value;
    int temp_Voice_Value;
};

}  // namespace darov::settings
