#pragma once

#include <string>

namespace darov {

struct HostOptions;

/// For a player who started the game from a desktop and sees no terminal: a window that says the folder is taken and
/// closes on its button. Returns at once without a display.
void showFolderInUse(const HostOptions& options, const std::string& folder);

}  // namespace darov
