/*
 * Holds the run's shared state in one RunState and answers the Instance() accessors defined here
 * from it, through the pointer `current`. Creating a Client builds the state in member order;
 * destroying it ends the scene first and then releases the members in reverse. Outside a Client's
 * life `current` is null, so these accessors must not be called then.
 */
#include "core/client.h"

#include <cassert>
#include <optional>

#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/services/android_bridge.h"
#include "core/services/push_messaging.h"
#include "core/services/store.h"
#include "core/sound/sound_managers.h"
#include "core/state/all_object.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/game_room.h"
#include "core/state/rows.h"
#include "core/state/user.h"
#include "platform/host/host.h"

namespace darov {
namespace {

RunState* current = nullptr;

}  // namespace

// A member may use the accessors of those above it, from its constructor on.
struct RunState {
    // Ties `current` to the life of the RunState. The assert stops a second one from taking over
    // the pointer, in builds that keep asserts.
    struct Registration {
        explicit Registration(RunState* state) {
            assert(!current);
            current = state;
        }
        ~Registration() { current = nullptr; }
    };

    explicit RunState(Deployment settings) : deployment(std::move(settings)) {}

    // First, so that `current` is set before the other members' constructors run and cleared only
    // after their destructors.
    Registration registration{this};
    Deployment deployment;
    Darov darov{deployment};
    User user;
    GameRoom gameRoom;
    AllObject allObject;
    JackpotInfomationData announcements;
    ParseCode parseCode;
    Network network;

    std::optional<BG_Manager> music{std::in_place};
    EffectSound_Manager click;
    ButtonTouchSound fallbackClick;
    ZarvekAndroidPluginsDarov androidBridge;
    PushMessagingManager pushMessaging;
    InAppPurchaser purchaser;
    OneStorePurchaser oneStorePurchaser;
};

Client::Client(const Deployment& deployment) : state_(std::make_unique<RunState>(deployment)) {}

Client::~Client() {
    // The body runs before state_ is released, so code that runs as the scene ends can still use
    // the accessors.
    host().endScene();
}

const Deployment& Deployment::Instance() {
    return current->deployment;
}

Darov& Darov::Instance() {
    return current->darov;
}

User& User::Instance() {
    return current->user;
}

GameRoom& GameRoom::Instance() {
    return current->gameRoom;
}

AllObject& AllObject::Instance() {
    return current->allObject;
}

JackpotInfomationData& JackpotInfomationData::Instance() {
    return current->announcements;
}

ParseCode& ParseCode::Instance() {
    return current->parseCode;
}

Network& Network::Instance() {
    return current->network;
}

BG_Manager& BG_Manager::Instance() {
    return *current->music;
}

EffectSound_Manager& EffectSound_Manager::Instance() {
    return current->click;
}

ButtonTouchSound& ButtonTouchSound::Instance() {
    return current->fallbackClick;
}

ZarvekAndroidPluginsDarov& ZarvekAndroidPluginsDarov::Instance() {
    return current->androidBridge;
}

PushMessagingManager& PushMessagingManager::Instance() {
    return current->pushMessaging;
}

InAppPurchaser& InAppPurchaser::Instance() {
    return current->purchaser;
}

OneStorePurchaser& OneStorePurchaser::Instance() {
    return current->oneStorePurchaser;
}

void resetSoundManagers() {
    // emplace destroys the old manager and builds the new one in the same storage, whereas click
    // is overwritten by assignment. fallbackClick is left alone.
    current->music.emplace();
    current->click = {};
}

}  // namespace darov
