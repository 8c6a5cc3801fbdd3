#include "core/state/scenes.h"

#include <algorithm>

#include "platform/host/host.h"

namespace darov {

std::string_view sceneName(SceneId scene) {
    return scene == SceneId::None ? std::string_view{} : kSceneNames[static_cast<std::size_t>(scene)];
}

// By name, so that a host that was given only some of the scenes still tells them apart.
SceneId activeScene() {
    const auto found = std::ranges::find(kSceneNames, host().sceneName());
    return found == kSceneNames.end() ? SceneId::None : static_cast<SceneId>(found - kSceneNames.begin());
}

void loadScene(SceneId scene) {
    host().loadScene(sceneName(scene));
}

}  // namespace darov
