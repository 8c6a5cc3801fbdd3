#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/behaviour.h"
#include "platform/host/date_time.h"
#include "platform/host/random.h"

namespace darov {

class Audio;
class Catalogue;
class Devices;
class Fonts;
class Http;
class Input;
class Node;
class Preferences;
class Screen;
class Sockets;
template <class T>
class Ref;

enum class Platform { Android, Desktop, IPhone };
enum class Reachability { NotReachable, MobileData, LocalNetwork };

struct HostOptions {
    Platform platform = Platform::Android;
    /// The id that the local sign-in service reports.
    std::string account = "test_zarvek";
    std::string dataDir;
    /// Empty for the baked folder beside the programs.
    std::string assetDir;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::uint64_t seed = 1;
    /// Noon in Seoul on 15 January 2025, until a window sets the real time.
    DateTime startTime = DateTime::fromEpochMilliseconds(1'736'910'000'000);
    int utcOffsetSeconds = 9 * 3600;
    /// The clock is moved by a script: each frame first waits for what is under way on the network, and nothing is
    /// heard.
    bool scripted = true;
};

/// The engine: it shows one scene at a time and is the game's only source of time, chance and the outside world.
/// One exists at a time; host() finds it.
class Host {
public:
    explicit Host(HostOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    const HostOptions& options() const { return options_; }
    Platform platform() const { return options_.platform; }

    /// A scene's build index is its place in the order of these calls.
    void addScene(std::string name, std::function<std::unique_ptr<Scene>()> make);
    /// Takes effect before the next frame; of several requests the last one holds.
    void loadScene(std::string_view name);
    bool sceneChangePending() const { return nextScene_.has_value(); }
    /// Destroys the active scene, ahead of the objects it depends on.
    void endScene();
    /// -1 and empty while there is none.
    int sceneIndex() const { return sceneIndex_; }
    std::string_view sceneName() const;
    Scene* scene() const { return scene_.get(); }

    /// The root of the active scene's nodes, with the origin at the centre of the screen and y up.
    Ref<Node> stage() const;
    /// Lies above the stage and outlives scenes: for what the device itself would show.
    Ref<Node> overlay() const;
    /// The parent of both.
    Node& root() const;

    /// Runs one frame. While paused only the calendar and the peers move.
    void step(double seconds);
    /// Seconds of frames run so far, and the length of this one.
    double time() const { return scheduler_.time(); }
    float deltaTime() const { return deltaTime_; }
    /// How fast frames' time runs. The calendar keeps its own pace.
    void setTimeScale(double scale) { timeScale_ = scale; }
    DateTime now() const { return calendarBase_.plusSeconds(calendarSeconds_); }
    int utcOffsetSeconds() const { return options_.utcOffsetSeconds; }
    void setCalendar(DateTime time, std::optional<int> utcOffsetSeconds = {});

    /// A server in this process, polled before each frame for as long as `lifetime` is held.
    void addPeer(std::weak_ptr<void> lifetime, std::function<void()> poll);

    void pause();
    void resume();
    bool paused() const { return paused_; }
    void back();
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability reachability) { reachability_ = reachability; }

    Random& random() { return random_; }
    Audio& audio() const;
    Catalogue& catalogue() const;
    Devices& devices() const;
    Fonts& fonts() const;
    Http& http() const;
    Input& input() const;
    Preferences& preferences() const;
    Screen& screen() const;
    Sockets& sockets() const;

private:
    friend class Behaviour;

    struct SceneEntry {
        std::string name;
        std::function<std::unique_ptr<Scene>()> make;
    };
    struct Peer {
        std::weak_ptr<void> lifetime;
        std::function<void()> poll;
    };
    struct Services;

    void pollNetwork();
    void changeScene();
    /// Moves and grows the nodes that follow the window's edges.
    void fitToWindow();
    void notify(void (Behaviour::*hook)());

    HostOptions options_;
    Random random_;
    Scheduler scheduler_;
    std::vector<Weak<Behaviour>> behaviours_;
    std::vector<Peer> peers_;

    std::vector<SceneEntry> scenes_;
    std::unique_ptr<Scene> scene_;
    int sceneIndex_ = -1;
    std::optional<int> nextScene_;

    float deltaTime_ = 0;
    double timeScale_ = 1;
    DateTime calendarBase_;
    double calendarSeconds_ = 0;
    Reachability reachability_ = Reachability::LocalNetwork;
    bool paused_ = false;
    bool quitting_ = false;

    /// Set ahead of ownedServices_ and still good while it is destroyed, so that one service can use another.
    Services* services_ = nullptr;
    std::unique_ptr<Services> ownedServices_;
};

Host& host();

}  // namespace darov
