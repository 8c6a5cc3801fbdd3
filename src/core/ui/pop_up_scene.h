#pragma once

#include "core/ui/pop_up.h"
#include "platform/host/behaviour.h"

namespace darov {

/// A scene whose pop-ups live in one layer, so that the back key closes the frontmost of them before the scene hears
/// of it.
class PopUpScene : public Scene {
protected:
    PopUpScene();

    /// The back key with no pop-up open.
    virtual void onBackWithoutPopUp() {}

    const Ref<PopUpLayer> popUps;

private:
    bool onBack() final;
};

}  // namespace darov
