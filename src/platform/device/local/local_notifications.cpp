/*
 * Keeps scheduled notifications in the storage and shows each as a toast once its time has come.
 * The list is loaded at construction and saved after each change, so it carries over from run to
 * run. A frame shows at most one, the earliest that is due, which spreads several overdue ones
 * over successive frames.
 */
#include "platform/device/local/local_notifications.h"

#include <algorithm>

#include "platform/device/local/stored_list.h"

namespace darov {

// Lets the macro below store fireTime, as milliseconds since the epoch.
static void to_json(nlohmann::json& json, DateTime time) {
    json = time.epochMilliseconds();
}

static void from_json(const nlohmann::json& json, DateTime& time) {
    time = DateTime::fromEpochMilliseconds(json.get<std::int64_t>());
}

// Names the fields of the base as well as id, since only those listed are stored; a field added to
// Notification is lost between runs until it is added here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScheduledNotification, id, channel, title, text, fireTime)

constexpr char kNotificationsKey[] = "notifications";

LocalNotifications::LocalNotifications(Preferences& storage, Toasts& toasts)
    : storage_(storage), toasts_(toasts), scheduled_(loadList<ScheduledNotification>(storage, kNotificationsKey)) {}

int LocalNotifications::schedule(const Notification& notification) {
    // A phone would drop it without a word.
    if (!channels_.contains(notification.channel)) logError("channel {} is not registered", notification.channel);

    const int id = nextSerial(storage_, "lastNotification");
    scheduled_.push_back({notification, id});
    saveList(storage_, kNotificationsKey, scheduled_);
    return id;
}

void LocalNotifications::cancel(int id) {
    // Writes only if something was removed, so cancelling a notification that was already shown
    // costs nothing.
    if (std::erase_if(scheduled_, [id](const ScheduledNotification& each) { return each.id == id; }) > 0)
        saveList(storage_, kNotificationsKey, scheduled_);
}

void LocalNotifications::onFrame() {
    // Among equal times min_element takes the first, so they appear in the order they were
    // scheduled.
    const auto next = std::ranges::min_element(scheduled_, {}, &Notification::fireTime);
    if (next == scheduled_.end() || next->fireTime > now()) return;
    toasts_.show({"icon_bell", next->title, next->text});
    // Must come last, because it erases the entry that next points to.
    cancel(next->id);
}

}  // namespace darov
