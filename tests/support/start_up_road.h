#pragma once

#include <string_view>

// The way from the splash to the lobby, walked by tapping. Each step first waits for its screen.
namespace darov {

class Driver;

/// A device's first run: agrees to the terms and confirms the sign-in notice, which sends the login.
void acceptTerms(Driver& drive);
void enterNickname(Driver& drive, std::string_view nickname);
/// Touches the title, and returns in the lobby's first frame. This is all of a later run.
void touchTitle(Driver& drive);

/// A new player on a new device: all three.
void walkFirstRun(Driver& drive, std::string_view nickname = "달빛타짜");

/// Waits until the control can be tapped, and taps it.
void tapWhenReady(Driver& drive, std::string_view name);

}  // namespace darov
