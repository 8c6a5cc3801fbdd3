#pragma once

#include <string_view>

#include "platform/audio/audio.h"

namespace darov {

/// Store the choice and apply it at once.
void setMusicOn(bool on);
void setEffectsOn(bool on);

/// The shared click.
void playButtonSound();

enum class SceneMusic {
    Main,
    MiniGame,
    /// Whatever is playing goes on; the main music when nothing is.
    Any,
};

/// For a scene's start: applies the music preference and selects the piece, unless it is playing already.
void playSceneMusic(SceneMusic wanted);

/// A scene's effects. They are heard only while the effects preference is on, and fall silent with their owner.
class EffectPlayer {
public:
    /// Over whatever else is playing.
    void play(std::string_view sound, float volume = 1);
    /// In place of the last one started this way.
    void playClip(std::string_view sound);
    void playLoop(std::string_view sound);
    void stop() { audio_.stop(); }
    /// Of the clip or the loop.
    bool isPlaying() const { return audio_.isPlaying(); }

private:
    void start(std::string_view sound, bool loop);

    AudioPlayer audio_;
};

}  // namespace darov
