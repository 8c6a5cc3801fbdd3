/*
 * Offers the back key to the pop-up layer first and reports it as handled either way.
 */
#include "core/ui/pop_up_scene.h"

#include "platform/host/host.h"

namespace darov {

PopUpScene::PopUpScene() : popUps(host().stage()->add<PopUpLayer>()) {}

bool PopUpScene::onBack() {
    if (!popUps->back()) onBackWithoutPopUp();
    return true;
}

}  // namespace darov
