/*
 * Plays the background music and the click sounds. Choosing a piece or stopping only sets a flag
 * and the start time; onFrame() then fades the volume and, once the fade is over, starts the
 * chosen clip or stops the player.
 */
#include "core/sound/sound_managers.h"

#include <algorithm>

#include "core/state/preference_keys.h"
#include "platform/device/activity.h"
#include "platform/device/devices.h"
#include "platform/host/host.h"

namespace darov {
namespace {

/// Fades per second.
constexpr double kChangingSpeed = 3;

float volumeOf(int piece) {
    return piece == BG_Manager::kMiniGame ? 0.7f : 1.f;
}

}  // namespace

void BG_Manager::PlayMainSound() {
    select(kMain);
}

void BG_Manager::PlayMiniGameSound() {
    select(kMiniGame);
}

void BG_Manager::StopBGSound() {
    isEnd = true;
    startTime_ = host().time();
}

// The old clip plays on until the fade ends, a third of a second later at 3 fades per second.
void BG_Manager::select(int piece) {
    now_sound = piece;
    audio.loop = true;
    audio.setVolume(volumeOf(piece));
    isChange = true;
    startTime_ = host().time();
}

void BG_Manager::onFrame() {
    if (!isChange && !isEnd) return;
    const double progress = (host().time() - startTime_) * kChangingSpeed;
    audio.setVolume(static_cast<float>(1 - std::clamp(progress, 0.0, 1.0)));
    if (progress <= 1) return;

    isChange = false;
    // Clears the stop request as it reads it, and returns before a pending switch could start a
    // clip.
    if (std::exchange(isEnd, false)) return audio.stop();
    if (now_sound != kMain && now_sound != kMiniGame) return;
    audio.clip = now_sound == kMain ? "Main_Sound" : "MiniGame_Sound";
    audio.setVolume(volumeOf(now_sound));
    audio.play();
}

EffectSound_Manager::EffectSound_Manager() {
    if (host().platform() == Platform::Android)
        button_sound_ = host().devices().activity().loadSound("sound_button_wav");
}

// Off Android, the click must pass both canPlay and the effects preference.
void EffectSound_Manager::ButtonSound() const {
    if (!canPlay) return;
    if (host().platform() == Platform::Android) return host().devices().activity().playSound(button_sound_);
    ButtonTouchSound::Instance().ButtonSound();
}

void ButtonTouchSound::ButtonSound() {
    if (prefs::kEffects.on()) audio_.playOnce("nomal_Button");
}

// An index outside the list is ignored, and the current clip plays on.
void Effect_Sound::PlayEffectSound(int index) {
    if (index < 0 || index >= std::ssize(audio_clip)) return;
    audio.clip = audio_clip[static_cast<std::size_t>(index)];
    audio.play();
}

}  // namespace darov
