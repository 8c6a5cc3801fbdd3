/*
 * Simulates a push service from a few fields that a test can set. The one result decides the
 * permission request and the topic changes alike, and topics changes within the call, a frame
 * before the answer arrives. An incoming message is played by deliver(), which passes it to the
 * receiver given to listen().
 */
#pragma once

#include <set>

#include "platform/device/local/local_service.h"
#include "platform/device/push.h"

namespace darov {

/// Keeps the topics. Nothing arrives but what deliver() is given.
class LocalPush : public PushService, public LocalService {
public:
    void checkDependencies(Callback<bool> done) override { answer(done, available); }
    // Holds a single receiver: a second call replaces the first.
    void listen(Callback<PushMessage> received) override { received_ = received; }
    void enableTokenRegistration() override { registersToken = true; }
    void requestPermission(Callback<PushResult> done) override { answer(done, result); }

    void subscribe(const std::string& topic, Callback<PushResult> done) override {
        if (result.outcome == PushResult::Outcome::Completed) topics.insert(topic);
        answer(done, result);
    }

    void unsubscribe(const std::string& topic, Callback<PushResult> done) override {
        // Erasing a topic that was never subscribed does nothing, and is still answered with the
        // result.
        if (result.outcome == PushResult::Outcome::Completed) topics.erase(topic);
        answer(done, result);
    }

    // Before listen() the callback is empty, so the message is dropped.
    void deliver(const PushMessage& message) { answer(received_, message); }

    bool available = true;
    /// Of every operation.
    PushResult result;
    bool registersToken = false;
    std::set<std::string> topics;

private:
    Callback<PushMessage> received_;
};

}  // namespace darov
