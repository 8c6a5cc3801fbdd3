/*
 * Describes push messaging as an abstract service that answers through callbacks, in plain structs
 * that name no particular push library. Subscribing, unsubscribing and asking permission each
 * report a PushResult to their own callback, while messages go to the one given to listen.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/callback.h"

namespace darov {

struct PushResult {
    enum class Outcome { Completed, Cancelled, Failed };
    struct Error {
        /// Empty unless the error is the push service's own.
        std::string name;
        std::string text;
    };

    // A result left as it is made reads as success, so a failure or a cancellation has to be set
    // explicitly.
    Outcome outcome = Outcome::Completed;
    std::vector<Error> errors;
};

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::string channelId;
    };

    std::optional<Notification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

class PushService {
public:
    virtual ~PushService() = default;

    /// Answers whether the service is usable.
    virtual void checkDependencies(Callback<bool> done) = 0;
    virtual void listen(Callback<PushMessage> received) = 0;
    virtual void enableTokenRegistration() = 0;
    virtual void subscribe(const std::string& topic, Callback<PushResult> done) = 0;
    virtual void unsubscribe(const std::string& topic, Callback<PushResult> done) = 0;
    virtual void requestPermission(Callback<PushResult> done) = 0;
};

}  // namespace darov
