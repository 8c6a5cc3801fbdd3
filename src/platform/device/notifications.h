#pragma once

#include <string>

#include "platform/host/date_time.h"

namespace darov {

/// Of default importance, with vibration.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// It goes away when tapped.
struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
};

/// Local notifications. A scheduled one outlives the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// The identifier is never 0. A time in the past fires at once.
    virtual int schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void clearDisplayed() = 0;
};

}  // namespace darov
