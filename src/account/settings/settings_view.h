/*
 * Holds the references that pass from the builder of the settings screen to the classes that run
 * it. Each tab has its own struct, so a class can be given just the widgets it works with, and
 * buildSettingsView fills them all in one call.
 */
#pragma once

#include <array>

#include "account/tab_strip.h"
#include "core/ui/top_bar.h"
#include "platform/ui/grid.h"

namespace darov::settings {

// Starts at 1 and must stay without gaps, as SettingManager loops from the first to the last and
// subtracts 1 to find an action name.
enum Tab { kSoundTab = 1, kGameScreenTab, kEnvironmentTab, kLimitTab, kPurchaseTab };

// Also sizes the speaker and voice-name tables. When it grows, both need new entries: a std::array
// with too few initialisers still compiles and fills the rest with null or zero.
inline constexpr int kVoiceCount = 6;

struct SoundPage {
    Ref<Toggle> music;
    Ref<Toggle> effects;
    Ref<Toggle> voice;
    std::array<Ref<Toggle>, kVoiceCount> voices;
};

struct GameScreenPage {
    Ref<Grid> grid;
    /// By id, the lowest first. Each is named by its id.
    std::vector<Ref<Node>> buttons;
    Ref<Button> reset;
};

struct EnvironmentPage {
    Ref<Toggle> cardOpen;
    Ref<Toggle> push;
    Ref<Toggle> slotReminder;
    Ref<Toggle> jewelReminder;
    Ref<Button> aboutGame;
    Ref<Button> terms;
    Ref<Button> center;
    Ref<Button> notice;
    Ref<Label> version;
};

struct LimitPage {
    Ref<Label> lossAmount;
    Ref<Label> lossHours;
    Ref<Label> lossReservation;
    Ref<Button> changeLossLimit;
    Ref<Button> excludeSelf;
};

struct PurchasePage {
    Ref<Label> limit;
    Ref<Label> remaining;
    Ref<Button> change;
};

struct SettingsView {
    TopBar topBar;
    Ref<TabStrip> tabs;
    SoundPage Sound_Tab;
    GameScreenPage GameScreen_Tab;
    EnvironmentPage GameEnvironment_Tab;
    LimitPage Limit_Tab;
    PurchasePage Max_Purchase_Tab;
};

SettingsView buildSettingsView(const Ref<Node>& content);

}  // namespace darov::settings
