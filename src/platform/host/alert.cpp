/*
 * Shows an error box through SDL, without a parent window.
 */
#include "platform/host/alert.h"

#include <SDL.h>

namespace darov {

void showAlert(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace darov
