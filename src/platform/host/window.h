#pragma once

#include <string>

namespace darov {

class Host;
struct HostOptions;

/// Turns `options` from a scripted run into a person's: the real date and time zone, and sound.
void useRealTime(HostOptions& options);

/// Opens a window and runs frames in real time until the game quits or the window is closed. Throws without a display.
void runInWindow(Host& host, const std::string& title, const std::string& iconPicture);

}  // namespace darov
