#pragma once

#include <string_view>

#include "platform/host/behaviour.h"

namespace darov {

struct PushMessage;
struct PushResult;

/// Sets up push messaging and keeps the topic in step with the player's preference.
class PushMessagingManager : public Behaviour {
public:
    static PushMessagingManager& Instance();

    /// Runs by itself when the sign-in scene starts. Only Android has the service.
    void Start();
    /// Subscribes to the topic or leaves it; the outcome is only logged.
    void followTopic(bool follow);

    bool serviceAvailable = false;
    bool serviceInitialized = false;

private:
    void onSceneStart() override;
    void initialize();
    static bool LogTaskCompletion(const PushResult& task, std::string_view operation);
    static void OnMessageReceived(const PushMessage& message);
};

}  // namespace darov
