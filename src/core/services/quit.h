#pragma once

namespace darov {

/// Quits: on Android through the quit plug-in half a second later, elsewhere at once. A change of scene does not stop
/// it.
void CloseGame();

/// Quits now, on any platform.
void quitApplication();

}  // namespace darov
