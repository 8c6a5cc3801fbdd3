#pragma once

#include <string_view>

#include "platform/io/preferences.h"

/// The stored choices that more than one feature reads: `prefs::kMusic.on()`, `prefs::kCardCount.set(3)`.
namespace darov::prefs {

/// Stored as 1 or 0.
struct Flag {
    std::string_view key;
    bool byDefault;

    bool on() const { return preferences().getInt(key, byDefault) == 1; }
    void set(bool value) const { preferences().setInt(key, value); }
};

struct Number {
    std::string_view key;
    int byDefault;

    int get() const { return preferences().getInt(key, byDefault); }
    void set(int value) const { preferences().setInt(key, value); }
};

struct Text {
    std::string_view key;
    std::string_view byDefault;

    std::string get() const { return preferences().getString(key, byDefault); }
    void set(std::string_view value) const { preferences().setString(key, value); }
};

inline constexpr Flag kMusic{"BackSound_Value", true};
inline constexpr Flag kEffects{"EffectSound_Value", true};
inline constexpr Flag kVoices{"Voice_OnOff_Value", true};
inline constexpr Flag kAutoCardOpen{"CardOpen_Value", false};
inline constexpr Flag kPush{"Push_OnOff_Value", true};
inline constexpr Flag kSpinReminder{"Slot_Push_OnOff_Value", false};
inline constexpr Flag kJewelReminder{"Jewel_Push_OnOff_Value", false};

/// The game last chosen or played: 2 or 3.
inline constexpr Number kCardCount{"cardCount", 2};

/// The account of the last login.
inline constexpr Text kLastAccount{"User_id_pre", ""};
/// Milliseconds since 1970.
inline constexpr Text kNextSpinTime{"next_slot_time", "1618553122388"};
/// Local time in kNextJewelTimePattern.
inline constexpr Text kNextJewelTime{"next_jewel_time", "20210416150642"};
inline constexpr char kNextJewelTimePattern[] = "%Y%m%d%H%M%S";

}  // namespace darov::prefs
