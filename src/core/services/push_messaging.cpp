/*
 * Sets up push messaging when the sign-in scene starts on Android, and logs what arrives. Start
 * checks that the service is available; only then does initialize attach the listener, apply the
 * saved topic choice and ask for permission. The results of those requests are only logged and do
 * not change the two service flags.
 */
#include "core/services/push_messaging.h"

#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "platform/device/devices.h"
#include "platform/device/push.h"
#include "platform/host/host.h"
#include "platform/host/log.h"

namespace darov {
namespace {

constexpr char kTopic[] = "news";

}  // namespace

void PushMessagingManager::onSceneStart() {
    if (activeScene() == SceneId::SignIn) Start();
}

void PushMessagingManager::Start() {
    if (host().platform() != Platform::Android) return;
    // Runs when the check answers. If the service is not available, both flags stay untouched and
    // nothing is subscribed.
    const auto checked = [this](bool available) {
        if (!available) return logWarning("not available");
        serviceAvailable = true;
        initialize();
    };
    host().devices().push().checkDependencies({this, checked});
}

void PushMessagingManager::initialize() {
    PushService& service = host().devices().push();
    service.listen({this, OnMessageReceived});
    followTopic(prefs::kPush.on());
    logInfo("push messaging is set up");
    service.requestPermission({this, [](const PushResult& task) { LogTaskCompletion(task, "RequestPermission"); }});
    // Means that the requests have been issued, not that the permission or the topic was granted.
    serviceInitialized = true;
}

void PushMessagingManager::followTopic(bool follow) {
    PushService& service = host().devices().push();
    service.enableTokenRegistration();
    // `follow` is captured by value, since the result may come after this method has returned, and
    // it picks the word for the log.
    const Callback<PushResult> log{
        this, [follow](const PushResult& task) { LogTaskCompletion(task, follow ? "Subscribe" : "Unsubscribe"); }};
    follow ? service.subscribe(kTopic, log) : service.unsubscribe(kTopic, log);
}

// True only for a completed task. A cancelled one is logged as information, and only a failure
// goes on to list its errors.
bool PushMessagingManager::LogTaskCompletion(const PushResult& task, std::string_view operation) {
    switch (task.outcome) {
        case PushResult::Outcome::Completed: logInfo("{} completed", operation); return true;
        case PushResult::Outcome::Cancelled: logInfo("{} canceled.", operation); return false;
        case PushResult::Outcome::Failed: break;
    }
    logWarning("{} encounted an error.", operation);
    // An error named "X" with the text "t" is logged as "Error.X: t", one without a name as "t"
    // alone.
    for (const auto& [name, text] : task.errors) logWarning("{}{}", name.empty() ? "" : "Error." + name + ": ", text);
    return false;
}

void PushMessagingManager::OnMessageReceived(const PushMessage& message) {
    logInfo("Received a new message");
    if (message.notification) {
        logInfo("title: {}", message.notification->title);
        logInfo("body: {}", message.notification->body);
        logInfo("android channel_id: {}", message.notification->channelId);
    }
    if (!message.from.empty()) logInfo("from: {}", message.from);
    if (!message.link.empty()) logInfo("link: {}", message.link);
    if (!message.data.empty()) logInfo("data:");
    for (const auto& [key, value] : message.data) logInfo("  {}: {}", key, value);
}

}  // namespace darov
