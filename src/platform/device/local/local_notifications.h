#pragma once

#include <set>
#include <vector>

#include "platform/device/local/local_service.h"
#include "platform/device/local/toasts.h"
#include "platform/device/notifications.h"

namespace darov {

class Preferences;

struct ScheduledNotification : Notification {
    int id = 0;
};

/// Shows a notification as a toast when it is due; one that fell due between runs, at the start of the next.
class LocalNotifications : public Notifications, public LocalService {
public:
    LocalNotifications(Preferences& storage, Toasts& toasts);

    void registerChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    int schedule(const Notification& notification) override;
    void cancel(int id) override;
    void clearDisplayed() override { toasts_.clear(); }

    /// In the order they were scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    void onFrame() override;

    Preferences& storage_;
    Toasts& toasts_;
    std::set<std::string> channels_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace darov
