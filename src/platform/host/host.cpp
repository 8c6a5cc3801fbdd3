/*
 * Runs the game frame by frame. step() moves the calendar, polls the network, advances sequences,
 * carries out a requested scene change, then calls the frame hooks and updates the node tree.
 * loadScene() only records a request, so a scene is never replaced in the middle of its own call.
 * The services live in one struct whose order of declaration is their order of construction, and
 * the accessors at the end reach into it.
 */
#include "platform/host/host.h"

#include <cassert>

#include "platform/audio/audio.h"
#include "platform/device/devices.h"
#include "platform/draw/catalogue.h"
#include "platform/draw/fonts.h"
#include "platform/host/log.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/io/tcp.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"

namespace darov {
namespace {

// After a hitch the game falls behind the calendar rather than jump.
constexpr double kLongestFrame = 1.0 / 3;

Host* current = nullptr;

}  // namespace

// A member may use those above it through host(), from its constructor on.
struct Host::Services {
    explicit Services(Host& owner) : options(owner.options_), registration(owner, this) {}

    // Being a member, it publishes the host before the services declared below it are built, and
    // withdraws it after they are gone, since members are destroyed in reverse. A service moved
    // above it could not call host() in its constructor.
    struct Registration {
        Registration(Host& owner, Services* services) {
            assert(!current);
            current = &owner;
            owner.services_ = services;
        }
        ~Registration() { current = nullptr; }
    };

    const HostOptions& options;
    Registration registration;
    Catalogue catalogue{options.assetDir};
    Fonts fonts{catalogue};
    Audio audio{!options.scripted};
    Preferences preferences{options.dataDir};
    Sockets sockets;
    Http http;
    Screen screen{.windowSize = {options.windowWidth, options.windowHeight}};
    Node root;
    Ref<Node> stage = root.add();
    Ref<Node> overlay = root.add().atDepth(1);
    Input input{root};
    Devices devices;
};

// The initialisers read options_ because the parameter has been moved from. The services come
// last, so they find the host's other members ready.
Host::Host(HostOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      calendarBase_(options_.startTime),
      ownedServices_(std::make_unique<Services>(*this)) {}

Host::~Host() {
    // Members are destroyed in reverse order, so without this the controller would outlive the
    // services it uses.
    endScene();
}

Host& host() {
    assert(current);
    return *current;
}

void Host::addScene(std::string name, std::function<std::unique_ptr<Scene>()> make) {
    scenes_.push_back({std::move(name), std::move(make)});
}

void Host::loadScene(std::string_view name) {
    const auto found = std::ranges::find(scenes_, name, &SceneEntry::name);
    // An unknown name leaves an earlier request standing. Where two scenes share a name, the one
    // added first is found.
    if (found == scenes_.end()) return logError("no scene is called {}", name);
    nextScene_ = static_cast<int>(found - scenes_.begin());
}

std::string_view Host::sceneName() const {
    return sceneIndex_ < 0 ? std::string_view() : scenes_[sceneIndex_].name;
}

void Host::endScene() {
    if (sceneIndex_ < 0) return;
    input().cancel();
    notify(&Behaviour::onSceneEnd);
    // Its sequences first: their frames may refer to the controller's members.
    if (scene_) scene_->stopAll();
    scene_.reset();
    // Cleared only now, so that sceneName() still answers in the hooks and in the controller's
    // destructor.
    sceneIndex_ = -1;

    // Replacing the stage drops what the scene built under it, while the overlay, its sibling,
    // stays.
    services_->stage->destroy();
    services_->stage = root().add();
    root().tidyTree();
    audio().trim();
}

void Host::changeScene() {
    endScene();
    // Read after endScene(), so a request made by an ending hook wins. Emptied before the scene is
    // made, so a request from its constructor or start() is kept for the next frame.
    sceneIndex_ = *std::exchange(nextScene_, std::nullopt);
    logInfo("scene {}", sceneName());
    // Defaults are restored before the scene is made, so its constructor can override them and
    // nothing carries over from the last scene.
    screen().stretched = false;
    screen().spills = true;
    screen().surround = catalogue().picture("bg_wood");
    // If this throws, the index still names the new scene and the start hooks below still run.
    guarded(sceneName(), [this] {
        scene_ = scenes_[sceneIndex_].make();
        // So that start() finds the nodes where they will be seen.
        fitToWindow();
        scene_->start();
    });
    notify(&Behaviour::onSceneStart);
}

void Host::step(double seconds) {
    calendarSeconds_ += seconds;
    pollNetwork();
    if (paused_) return;

    // The calendar above took the whole time. After a stall of 2 s at a time scale of 1, it has
    // moved 2 s and the game a third of a second.
    const double frame = std::min(seconds, kLongestFrame) * timeScale_;
    deltaTime_ = static_cast<float>(frame);
    scheduler_.advance(frame);
    if (nextScene_) changeScene();
    notify(&Behaviour::onFrame);
    scheduler_.resumeDue();
    guarded("an animation", [this] { root().advanceTree(deltaTime_); });
    root().tidyTree();
    fitToWindow();
    // Slots of destroyed behaviours are removed here, not in notify(), whose indices would shift
    // under it.
    std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour; });
}

void Host::fitToWindow() {
    root().fitTree(screen().spills ? screen().room() : Vec2{0});
}

void Host::pollNetwork() {
    std::erase_if(peers_, [](const Peer& peer) { return peer.lifetime.expired(); });
    // Under a script, what was sent in one frame is answered and received before the next.
    if (options_.scripted && !peers_.empty()) sockets().settle();
    for (const Peer& peer : peers_) guarded("a peer", peer.poll);
    if (options_.scripted) {
        sockets().settle();
        http().settle();
    } else {
        http().poll();
    }
}

void Host::notify(void (Behaviour::*hook)()) {
    // By index: a hook may make more behaviours.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        // The slot is read on each turn, as an earlier hook may have destroyed this behaviour.
        if (Behaviour* behaviour = behaviours_[i].get()) guarded("a behaviour", [&] { (behaviour->*hook)(); });
    }
}

void Host::setCalendar(DateTime time, std::optional<int> utcOffsetSeconds) {
    calendarBase_ = time;
    // now() adds these seconds to the base, so they start again from zero with it.
    calendarSeconds_ = 0;
    options_.utcOffsetSeconds = utcOffsetSeconds.value_or(options_.utcOffsetSeconds);
}

void Host::addPeer(std::weak_ptr<void> lifetime, std::function<void()> poll) {
    peers_.push_back({std::move(lifetime), std::move(poll)});
}

void Host::pause() {
    // A second call changes nothing, so the hooks run once for each real change. resume() undoes
    // the steps in reverse order.
    if (std::exchange(paused_, true)) return;
    input().cancel();
    notify(&Behaviour::onPause);
    audio().setPaused(true);
}

void Host::resume() {
    if (!std::exchange(paused_, false)) return;
    audio().setPaused(false);
    notify(&Behaviour::onResume);
}

void Host::back() {
    // With a change pending, the key would reach a scene that is about to end.
    if (paused_ || sceneChangePending()) return;
    input().cancel();
    guarded("the back key", [this] {
        input().focus({});
        for (std::size_t i = behaviours_.size(); i-- > 0;) {
            if (behaviours_[i] && behaviours_[i]->onBack()) return;
        }
    });
}

Ref<Node> Host::stage() const {
    return services_->stage;
}

Ref<Node> Host::overlay() const {
    return services_->overlay;
}

Node& Host::root() const {
    return services_->root;
}

Audio& Host::audio() const {
    return services_->audio;
}

Catalogue& Host::catalogue() const {
    return services_->catalogue;
}

Devices& Host::devices() const {
    return services_->devices;
}

Fonts& Host::fonts() const {
    return services_->fonts;
}

Http& Host::http() const {
    return services_->http;
}

Input& Host::input() const {
    return services_->input;
}

Preferences& Host::preferences() const {
    return services_->preferences;
}

Screen& Host::screen() const {
    return services_->screen;
}

Sockets& Host::sockets() const {
    return services_->sockets;
}

}  // namespace darov
