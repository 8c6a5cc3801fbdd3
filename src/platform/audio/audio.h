#pragma once

#include <deque>
#include <memory>
#include <string>

namespace darov {

struct SoundEntry;

/// The output device. Without one, or under a script, sounds still take their time but nothing is heard.
class Audio {
public:
    explicit Audio(bool audible);
    ~Audio();

    void setPaused(bool paused);
    /// Frees the decoded sounds that are not playing.
    void trim();

    /// The names of the last sounds that were started at a volume above zero, oldest first.
    std::deque<std::string>& history() { return history_; }

private:
    friend class AudioPlayer;
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    std::deque<std::string> history_;
};

/// Plays one clip, and any number of one-shots over it. All fall silent when it is destroyed.
class AudioPlayer {
public:
    explicit AudioPlayer(std::string clipName = {}) : clip(std::move(clipName)) {}
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer();

    /// Starts `clip` from its beginning.
    void play();
    void playOnce(std::string_view sound, float volume = 1);
    /// Stops the one-shots too.
    void stop();
    /// Of `clip`, by the host's clock; muted or not.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    /// Both take effect at the next play().
    std::string clip;
    bool loop = false;

private:
    const SoundEntry* start(std::string_view sound, float volume, bool isClip);
    float level() const { return muted_ ? 0 : volume_; }

    float volume_ = 1;
    bool muted_ = false;
    double endTime_ = 0;
};

}  // namespace darov
