/*
 * Turns the player's membership, spin and jewel times into local notifications, one per reminder
 * kind. The paths that set a reminder end in schedule(const Reminder&, DateTime), which keeps the
 * notification's identifier in the preferences, so that it can be cancelled later. The switches
 * store their choice before they act on it, and the settings and purchase paths share the same
 * scheduling code, told apart by Rule.
 */
#include "core/services/reminders.h"

#include <string>

#include "core/replies/parse_code.h"
#include "core/services/push_messaging.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "platform/device/devices.h"
#include "platform/device/notifications.h"
#include "platform/host/host.h"
#include "platform/host/text.h"

namespace darov::reminders {
namespace {

struct Reminder {
    /// Also the preference that holds the scheduled notification's identifier.
    const char* channel;
    const char* text;
    // A reminder given only two values, such as kSlot, uses its text as the channel's description
    // too.
    const char* description = text;
};

struct Membership {
    Reminder tenDaysLeft;
    Reminder lastDay;
};

constexpr char kTitle[] = "자르벡다로브";
constexpr Membership kVip{{"vip_10day", "VIP회원권이 10일 뒤 만료됩니다.", "VIP 회원권 10일전 푸시"},
                          {"vip_0day", "VIP회원권이 금일 만료됩니다.", "VIP 회원권 종료 푸시"}};
constexpr Membership kRvip{{"rvip_10day", "RVIP회원권이 10일 뒤 만료됩니다.", "RVIP 회원권 10일전 푸시"},
                           {"rvip_0day", "RVIP회원권이 금일 만료됩니다.", "RVIP 회원권 종료 푸시"}};
constexpr Reminder kSlot{"slot_time", "자르벡 슬롯이 오픈 되었습니다! 지금 바로 이용해보세요!"};
constexpr Reminder kJewel{"jewel_time", "에메랄드 보석 채굴이 완료되었습니다!\n지금 바로 교환이나 강화해보세요!"};

// A stored 0 means that nothing is scheduled, so cancelling twice does no harm.
void cancel(const Reminder& reminder) {
    const int id = preferences().getInt(reminder.channel);
    if (id == 0) return;
    host().devices().notifications().cancel(id);
    preferences().setInt(reminder.channel, 0);
}

void cancel(const Membership& membership) {
    cancel(membership.tenDaysLeft);
    cancel(membership.lastDay);
}

// The cancel must come first: the new identifier overwrites the stored one, and the earlier
// notification could then no longer be reached.
void schedule(const Reminder& reminder, DateTime time) {
    cancel(reminder);
    Notifications& notifications = host().devices().notifications();
    notifications.registerChannel({reminder.channel, kTitle, reminder.description});
    preferences().setInt(reminder.channel, notifications.schedule({reminder.channel, kTitle, reminder.text, time}));
}

// Counts from 19:00 local time today, not from the current moment, so 0 days can already lie in
// the past.
DateTime eveningAfter(double days) {
    const LocalTime today = toLocal(now());
    return fromLocal({.year = today.year, .month = today.month, .day = today.day, .hour = 19})
        .plusSeconds(days * 86400);
}

// With daysLeft 12, the first reminder falls 2 days ahead and the last 12; with daysLeft 9, only
// the last is set. With push off it returns before cancelling, as setPushOn(false) does that
// itself.
void schedule(const Membership& membership, int daysLeft, Rule rule) {
    if (!prefs::kPush.on()) return;
    // Even a reminder that is skipped below must not leave an outdated one behind.
    cancel(membership);

    const auto scheduleAfter = [rule](const Reminder& reminder, int days) {
        const DateTime time = eveningAfter(days);
        if (rule == Rule::Purchase || time > now()) schedule(reminder, time);
    };
    if (daysLeft >= 10) scheduleAfter(membership.tenDaysLeft, daysLeft - 10);
    scheduleAfter(membership.lastDay, daysLeft);
}

}  // namespace

// The preference is stored first because scheduling a membership reads it back and returns while
// it is off.
void setPushOn(bool on) {
    prefs::kPush.set(on);
    PushMessagingManager::Instance().followTopic(on);
    if (!on) return Cancel_Vip_Noti();

    const User& user = User::Instance();
    // RVIP goes first, so a player with both memberships gets only the RVIP reminders here.
    if (user.vip_count == 2 || user.user_grade == kGradeRvip) return setRvipNoti(Rule::Settings);
    if (user.user_grade == kGradeVip) setVipNoti(Rule::Settings);
}

void setSlotOn(bool on) {
    prefs::kSpinReminder.set(on);
    on ? setSlotNoti() : CancelSlotNoti();
}

void setJewelOn(bool on) {
    prefs::kJewelReminder.set(on);
    on ? setJewelNoti() : CancelJewelNoti();
}

void setVipNoti(Rule rule) {
    schedule(kVip, User::Instance().vip_remain_day, rule);
}

void setRvipNoti(Rule rule) {
    schedule(kRvip, User::Instance().rvip_remain_day, rule);
}

void CancelVipNoti() {
    cancel(kVip);
}

void Cancel_Vip_Noti() {
    cancel(kVip);
    cancel(kRvip);
}

// Only new membership items count. A new VIP item beside another membership schedules nothing,
// while any other new membership sets the RVIP reminders and, if it is the only one, drops the VIP
// pair.
void checkVipnoti() {
    const bool onlyMembership = User::Instance().vip_count == 1;
    for (const ItemData& item : ParseCode::Instance().ItemList) {
        if (item.item_type != kItemMembership || !item.isNew) continue;
        if (item.item_num == kVipItem) {
            if (onlyMembership) setVipNoti(Rule::Purchase);
        } else {
            if (onlyMembership) CancelVipNoti();
            setRvipNoti(Rule::Purchase);
        }
    }
}

void setSlotNoti() {
    // The stored time only decides whether to schedule; a value that does not parse means no
    // reminder.
    const auto milliseconds = parseInteger<std::int64_t>(prefs::kNextSpinTime.get());
    if (milliseconds && DateTime::fromEpochMilliseconds(*milliseconds) > now())
        schedule(kSlot, User::Instance().SpinUpdateTime);
}

// Unlike setSlotNoti(), this does not look at the stored next spin.
void renewSlotNoti() {
    if (prefs::kSpinReminder.on()) schedule(kSlot, User::Instance().SpinUpdateTime);
}

void CancelSlotNoti() {
    cancel(kSlot);
}

void setJewelNoti() {
    const auto end = parseLocal(prefs::kNextJewelTime.get(), prefs::kNextJewelTimePattern);
    if (!end || *end <= now()) return;
    // Until the mine has been visited in this run, only the stored time is known.
    const DateTime reported = User::Instance().JewelRemainTime;
    schedule(kJewel, reported == DateTime{} ? *end : reported);
}

void renewJewelNoti() {
    if (prefs::kJewelReminder.on()) setJewelNoti();
}

void CancelJewelNoti() {
    cancel(kJewel);
}

}  // namespace darov::reminders
