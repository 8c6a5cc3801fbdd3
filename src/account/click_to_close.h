#pragma once

#include "core/sound/sound.h"
#include "core/ui/pop_up.h"

namespace darov {

/// For a pop-up whose close button and back key do nothing but click and close it.
inline void clickToClose(const Ref<PopUp>& popUp, std::string actionName) {
    const auto close = [popUp] {
        playButtonSound();
        popUp->close();
    };
    popUp->onClose({std::move(actionName), close});
}

}  // namespace darov
