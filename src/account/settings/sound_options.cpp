/*
 * Applies the sound switches at once but only stages the choice of a voice. Taps change
 * temp_Voice_Value and showVoice redraws the toggles from it; sendChangedVoice compares it with
 * Voice_Value when the screen is left and sends at most one change, however many voices were
 * tried.
 */
#include "account/settings/sound_options.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/sound/sound.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"

namespace darov::settings {
namespace {

constexpr std::array<const char*, kVoiceCount> kVoices{"man1", "man2", "man3", "woman1", "woman2", "woman3"};

// A name that is not in the table counts as the first voice.
int getMyVoice() {
    const auto found = std::ranges::find(kVoices, User::Instance().voice);
    return found == kVoices.end() ? 0 : static_cast<int>(found - kVoices.begin());
}

}  // namespace

SoundOptions::SoundOptions(const SoundPage& view)
    : view_(view), Voice_Value(prefs::kVoices.on() ? getMyVoice() : 0), temp_Voice_Value(Voice_Value) {
    view_.music.onTap(BIND(TouchBackSoundChange))->setOn(prefs::kMusic.on());
    view_.effects.onTap(BIND(TouchEffectSoundChange))->setOn(prefs::kEffects.on());
    view_.voice.onTap(BIND(TouchVoiceChange));
    for (int index = 0; index < kVoiceCount; ++index) view_.voices[index].onTap(BIND(TouchVoice, index));
    showVoice();
}

void SoundOptions::TouchBackSoundChange() {
    playButtonSound();
    setMusicOn(view_.music->isOn());
}

void SoundOptions::TouchEffectSoundChange() {
    playButtonSound();
    setEffectsOn(view_.effects->isOn());
}

void SoundOptions::TouchVoiceChange() {
    playButtonSound();
    prefs::kVoices.set(view_.voice->isOn());
    // Switching voices off also stages the first voice, so leaving after that sends "man1" if
    // another one was saved.
    if (!prefs::kVoices.on()) temp_Voice_Value = 0;
    showVoice();
}

void SoundOptions::TouchVoice(int index) {
    // Tapping a voice also switches voices on. The sample plays only when the staged choice
    // changes, so a second tap on the same voice is silent.
    prefs::kVoices.set(true);
    if (std::exchange(temp_Voice_Value, index) != index)
        samples_.playOnce(std::string("voice_sample_") + kVoices[index]);
    showVoice();
}

void SoundOptions::showVoice() {
    const bool on = prefs::kVoices.on();
    view_.voice->setOn(on);
    // Sets every toggle again, which undoes what the tap itself did and leaves at most one lit.
    for (int index = 0; index < kVoiceCount; ++index) view_.voices[index]->setOn(on && index == temp_Voice_Value);
}

void SoundOptions::sendChangedVoice() {
    // Stores the staged index and compares the old one with it. From 0 to 4 this sends "woman2"; a
    // second call finds 4 and 4 and sends nothing.
    if (std::exchange(Voice_Value, temp_Voice_Value) == temp_Voice_Value) return;
    User::Instance().voice = kVoices[Voice_Value];
    send(MakeCode::SendChangeVoice(User::Instance().voice));
}

}  // namespace darov::settings
