/*
 * Adds the scene's content node and a background sprite that covers the stage behind it.
 */
#include "core/ui/menu_scene.h"

#include "platform/host/host.h"

namespace darov {

MenuScene::MenuScene(std::string_view background) : content(host().stage()->add()) {
    host().stage()->add<Sprite>(background).named("background").atDepth(-1).spanning(Span::Cover);
}

}  // namespace darov
