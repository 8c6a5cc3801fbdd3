#pragma once

#include <string>

namespace darov {

/// A message box for what stops the game before its window opens. Waits until it is closed; without a display it
/// returns at once.
void showAlert(const std::string& title, const std::string& text);

}  // namespace darov
