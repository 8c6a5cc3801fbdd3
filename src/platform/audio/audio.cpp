/*
 * Plays sounds on SDL_mixer channels, each tagged with the player that started it, so that a
 * player can later change or stop its own. AudioPlayer looks a sound up, notes it in the history
 * and passes it to the mixer if there is one. Whether a clip is still playing is reckoned from the
 * host's clock and the catalogue's length, so timing is the same without a device.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <SDL_mixer.h>

#include "platform/draw/catalogue.h"
#include "platform/draw/sdl.h"
#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov {
namespace {

// Also the size of uses_, so any channel number the library hands out is a valid index.
constexpr int kChannels = 32;
constexpr std::size_t kHistoryLength = 256;

}  // namespace

class Audio::Mixer {
public:
    struct Use {
        // Compared but not dereferenced; it may outlast the sound, until the channel is reused or
        // the player stops.
        const AudioPlayer* player = nullptr;
        float volume = 1;
        bool isClip = false;
    };

    Mixer() : open_(subsystem_.started() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        if (open_) Mix_AllocateChannels(kChannels);
    }

    ~Mixer() {
        // Chunks have to be freed while the device is still open.
        chunks_.clear();
        if (open_) Mix_CloseAudio();
    }

    bool open() const { return open_; }

    void play(const SoundEntry& sound, Use use, float level, bool loop) {
        // Decoded at first use and kept until trim(). A failed load leaves the entry null, so the
        // next play tries again.
        auto& chunk = chunks_[&sound];
        if (!chunk) chunk.reset(Mix_LoadWAV(sound.file.c_str()));
        // Gives -1 when all 32 channels are busy, and the new sound is then dropped.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return;
        // Comes before setLevel, which reads the volume from it; the level in turn is set before
        // the sound starts.
        uses_[channel] = use;
        setLevel(channel, level);
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    }

    void setLevel(const AudioPlayer* player, float level) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (uses_[channel].player == player) setLevel(channel, level);
        }
    }

    void stop(const AudioPlayer* player, bool onlyClip) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (uses_[channel].player != player || (onlyClip && !uses_[channel].isClip)) continue;
            Mix_HaltChannel(channel);
            uses_[channel] = {};
        }
    }

    void trim() {
        std::erase_if(chunks_, [](const auto& entry) {
            for (int channel = 0; channel < kChannels; ++channel) {
                // A channel remembers its last chunk after it has finished, so both tests are
                // needed. A paused channel still counts as playing.
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second.get()) return false;
            }
            return true;
        });
    }

private:
    void setLevel(int channel, float level) {
        // A level of 0.5 and a volume of 0.5 give 0.25 * 128 = 32.
        Mix_Volume(channel, static_cast<int>(std::clamp(level * uses_[channel].volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }

    // Declared before open_, whose initialiser needs the subsystem started, and so shut down after
    // the device is closed.
    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool open_;
    std::array<Use, kChannels> uses_;
    std::map<const SoundEntry*, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

Audio::Audio(bool audible) {
    if (!audible) return;
    mixer_ = std::make_unique<Mixer>();
    if (mixer_->open()) return;
    logInfo("no audio device; the game is silent");
    mixer_.reset();
}

// Defined here, where Mixer is complete, as the unique_ptr needs.
Audio::~Audio() = default;

void Audio::setPaused(bool paused) {
    if (mixer_) (paused ? Mix_Pause : Mix_Resume)(-1);
}

void Audio::trim() {
    if (mixer_) mixer_->trim();
}

AudioPlayer::~AudioPlayer() {
    // Clears the tags too, so a later player at the same address cannot inherit these channels.
    stop();
}

const SoundEntry* AudioPlayer::start(std::string_view sound, float volume, bool isClip) {
    const SoundEntry* entry = sound.empty() ? nullptr : host().catalogue().sound(sound);
    if (!entry) return nullptr;
    Audio& audio = host().audio();
    // Recorded even without a device, but not when muted or at zero volume.
    if (level() * volume > 0) audio.history_.emplace_back(sound);
    if (audio.history_.size() > kHistoryLength) audio.history_.pop_front();
    if (audio.mixer_) audio.mixer_->play(*entry, {this, volume, isClip}, level(), isClip && loop);
    return entry;
}

void AudioPlayer::play() {
    // Cuts off the previous clip and lets the one-shots ring on.
    if (const auto& mixer = host().audio().mixer_) mixer->stop(this, true);
    const SoundEntry* entry = start(clip, 1, true);
    // A looping clip counts as playing until stop(), an unknown one not at all.
    endTime_ = !entry ? 0 : host().time() + (loop ? INFINITY : entry->seconds);
}

void AudioPlayer::playOnce(std::string_view sound, float volume) {
    start(sound, volume, false);
}

void AudioPlayer::stop() {
    endTime_ = 0;
    if (const auto& mixer = host().audio().mixer_) mixer->stop(this, false);
}

bool AudioPlayer::isPlaying() const {
    return host().time() < endTime_;
}

void AudioPlayer::setVolume(float volume) {
    volume_ = volume;
    if (const auto& mixer = host().audio().mixer_) mixer->setLevel(this, level());
}

void AudioPlayer::setMuted(bool muted) {
    muted_ = muted;
    // Passes the new level on to sounds already running; volume_ itself survives muting.
    setVolume(volume_);
}

}  // namespace darov
