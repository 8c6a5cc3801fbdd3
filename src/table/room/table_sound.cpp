/*
 * Sends the table's sounds to three players: one for looping music, one for effects and voices,
 * and one for the timer. Music can thus be lowered and the timer stopped without touching the
 * others. The switches read at construction are tested before anything is played.
 */
#include "table/room/table_sound.h"

#include <fmt/core.h>

#include "core/state/game_room.h"
#include "core/state/preference_keys.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"

namespace darov::table {

TableSound::TableSound()
    : isPlayBGM_(prefs::kMusic.on()), isPlayEffect_(prefs::kEffects.on()), isPlayVoice_(prefs::kVoices.on()) {
    bgm_.loop = true;
    duckMusic(false);
}

void TableSound::playSound(std::string_view sound, float vol) {
    if (isPlayEffect_) oneShots_.playOnce(sound, vol);
}

void TableSound::playMoney(std::int64_t amount) {
    // Each bound belongs to the larger sound: 999 is a coin, 1,000 a single note.
    if (amount < 1'000) return playSound("sound_moneyCoin");
    if (amount < 1'000'000) return playSound("sound_moneyPaperOne");
    playSound(amount < 1'000'000'000 ? "sound_moneyPaperMany" : "sound_moneyGold");
}

void TableSound::playVoice(std::string_view path, int seat) {
    if (!isPlayVoice_ || path.empty()) return;
    // The seat may be empty or its player may have no voice set; both fall back to "man1".
    const User* speaker = GameRoom::Instance().users[seat];
    const std::string folder = "Game/Sound/" + (speaker && !speaker->voice.empty() ? speaker->voice : "man1");
    // The server may name a voice set that we do not have. A line missing from one we have is our own fault.
    if (host().catalogue().hasSound(folder + "/etc/roomin1")) oneShots_.playOnce(fmt::format("{}{}", folder, path));
}

void TableSound::playBGM(int channel) {
    // The clip is chosen even with music off, but play is then not called.
    bgm_.clip = channel == 5 ? "sound_BGM3" : channel == 3 || channel == 4 ? "sound_BGM2" : "table_music";
    if (isPlayBGM_) bgm_.play();
}

void TableSound::duckMusic(bool ducked) {
    bgm_.setVolume(ducked ? 0.22f : 0.3f);
}

void TableSound::startTimer() {
    if (isPlayEffect_) gameTimer_.play();
}

}  // namespace darov::table
