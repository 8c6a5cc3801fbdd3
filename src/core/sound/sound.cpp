#include "core/sound/sound.h"

#include "core/sound/sound_managers.h"
#include "core/state/preference_keys.h"

namespace darov {

void setMusicOn(bool on) {
    prefs::kMusic.set(on);
    BG_Manager::Instance().audio.setMuted(!on);
}

void setEffectsOn(bool on) {
    prefs::kEffects.set(on);
    EffectSound_Manager::Instance().canPlay = on;
}

void playButtonSound() {
    EffectSound_Manager::Instance().ButtonSound();
}

void playSceneMusic(SceneMusic wanted) {
    BG_Manager& music = BG_Manager::Instance();
    const bool on = prefs::kMusic.on();
    music.audio.setMuted(!on);

    // A stop that the last scene began must not silence this one.
    const bool playing = music.audio.isPlaying() && !music.isEnd;
    music.isEnd = false;

    // Muted, the main music still runs, so that it is there when the player switches music on.
    if (!on) return music.PlayMainSound();

    const int piece = wanted == SceneMusic::MiniGame ? BG_Manager::kMiniGame : BG_Manager::kMain;
    if (playing && (wanted == SceneMusic::Any || music.now_sound == piece)) return;
    if (piece == BG_Manager::kMiniGame) return music.PlayMiniGameSound();
    music.PlayMainSound();
}

void EffectPlayer::play(std::string_view sound, float volume) {
    if (prefs::kEffects.on()) audio_.playOnce(sound, volume);
}

void EffectPlayer::playClip(std::string_view sound) {
    start(sound, false);
}

void EffectPlayer::playLoop(std::string_view sound) {
    start(sound, true);
}

void EffectPlayer::start(std::string_view sound, bool loop) {
    if (!prefs::kEffects.on()) return;
    audio_.clip = sound;
    audio_.loop = loop;
    audio_.play();
}

}  // namespace darov
