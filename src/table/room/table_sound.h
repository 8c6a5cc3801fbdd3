#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/audio.h"

namespace darov::table {

/// The table's own music, effects and voices. The preferences are read once, when it opens.
class TableSound {
public:
    TableSound();

    void playSound(std::string_view sound, float vol = 1);
    /// Coins, notes or gold, by the amount.
    void playMoney(std::int64_t amount);
    /// A line in the voice of whoever sits there. An empty path is silence.
    void playVoice(std::string_view path, int seat);

    void playBGM(int channel);
    /// Lowers the music under a deal or a result.
    void duckMusic(bool ducked);

    /// The ticking of the last five seconds.
    void startTimer();
    void stopTimer() { gameTimer_.stop(); }

private:
    bool isPlayBGM_;
    bool isPlayEffect_;
    bool isPlayVoice_;
    AudioPlayer bgm_;
    AudioPlayer oneShots_;
    AudioPlayer gameTimer_{"sound_timer"};
};

}  // namespace darov::table
