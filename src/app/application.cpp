#include "app/application.h"

#include "app/scenes.h"

namespace darov {

Application::Application(Options options)
    : options_(std::move(options)), host_(options_.host), client_(options_.deployment) {
    addScenes(host_);
    host_.loadScene("IntroScene");
}

Application::~Application() = default;

}  // namespace darov
