/*
 * Checks when reminders for memberships, the slot and the jewel are scheduled on the phone, and
 * when they are withdrawn. The tests set the calendar to a known hour, fill in the user's state
 * and the preferences, call a reminder function and compare the device's list as lines of text.
 * Scheduling is expected to replace what was there, so one test can run through many cases without
 * clearing up. The last test restarts the client to show that the schedule is stored.
 */
#include "core/services/reminders.h"

#include "core/replies/parse_code.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "services/phone_test.h"

namespace darov {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

class RemindersTest : public PhoneTest {
protected:
    // Writes each reminder as channel and local time, such as "vip_10day 01-30 19:00". The year
    // and the seconds are left out.
    static Lines scheduled() {
        Lines lines;
        for (const auto& each : phone().notifications.scheduled())
            lines.push_back(each.channel + formatLocal(each.fireTime, " %m-%d %H:%M"));
        return lines;
    }

    // The day is fixed at 25 January 2025, from which the expected dates are counted.
    static void setHour(int hour) { host().setCalendar(fromLocal({2025, 1, 25, hour})); }

    static void nextSpinIn(double seconds) {
        User::Instance().SpinUpdateTime = now().plusSeconds(seconds);
        // The time is kept twice, in the user and in the preferences, and the two must agree. The
        // preference holds it in milliseconds.
        prefs::kNextSpinTime.set(std::to_string(User::Instance().SpinUpdateTime.epochMilliseconds()));
    }
};

TEST_F(RemindersTest, MembershipRemindersFireAtSevenInTheEvening) {
    using enum reminders::Rule;
    // With 15 days left the 10-day reminder falls 15 - 10 = 5 days on, on 30 January, and the last
    // one 15 days on, on 9 February. Under Settings a time must still lie ahead: at 18 o'clock
    // today's 19:00 counts, at 19 or 20 it doesn't. Purchase keeps the 10-day reminder even when
    // its hour has passed, but with 9 days left there is none.
    const struct {
        int daysLeft;
        int hour;
        reminders::Rule rule;
        Lines expected;
    } cases[] = {
        {15, 12, Settings, {"vip_10day 01-30 19:00", "vip_0day 02-09 19:00"}},
        {10, 18, Settings, {"vip_10day 01-25 19:00", "vip_0day 02-04 19:00"}},
        {10, 20, Settings, {"vip_0day 02-04 19:00"}},
        {10, 20, Purchase, {"vip_10day 01-25 19:00", "vip_0day 02-04 19:00"}},
        {9, 12, Purchase, {"vip_0day 02-03 19:00"}},
        {0, 18, Settings, {"vip_0day 01-25 19:00"}},
        {0, 19, Settings, {}},
        {kNoMembership, 12, Settings, {}},
    };
    for (const auto& each : cases) {
        setHour(each.hour);
        User::Instance().vip_remain_day = each.daysLeft;
        reminders::setVipNoti(each.rule);
        EXPECT_EQ(scheduled(), each.expected) << each.daysLeft << " days at " << each.hour;
    }
}

TEST_F(RemindersTest, APurchaseRemindsOfTheHighestMembership) {
    // Acts out a purchase: the number of memberships now held and the items that came with it,
    // whose last field marks the new ones.
    const auto buy = [](int count, std::vector<ItemData> items) {
        User::Instance().vip_count = count;
        ParseCode::Instance().ItemList = std::move(items);
        reminders::checkVipnoti();
        return scheduled();
    };
    setHour(12);
    User::Instance().vip_remain_day = 3;
    User::Instance().rvip_remain_day = 5;
    const ItemData newVip{kItemMembership, kVipItem, 3, true};
    const ItemData newRvip{kItemMembership, kRvipItem, 5, true};

    // Comes first, while nothing is scheduled: VIP is new here, but RVIP is held as well and
    // isn't, so no reminder results.
    EXPECT_THAT(buy(2, {newVip, {kItemMembership, kRvipItem, 5, false}}), IsEmpty());
    // Three days from the 25th is the 28th. The RVIP purchase on the next line takes this
    // reminder's place instead of joining it.
    EXPECT_THAT(buy(1, {newVip}), ElementsAre("vip_0day 01-28 19:00"));
    EXPECT_THAT(buy(1, {newRvip}), ElementsAre("rvip_0day 01-30 19:00"));
    reminders::setPushOn(false);
    EXPECT_THAT(buy(1, {newRvip}), IsEmpty());
}

TEST_F(RemindersTest, ThePushSwitchGovernsTheTopicAndMembershipsOnly) {
    setHour(12);
    User& user = User::Instance();
    user.vip_count = 2;
    user.user_grade = kGradeVip;
    user.vip_remain_day = user.rvip_remain_day = 1;
    nextSpinIn(3600);
    reminders::setSlotOn(true);

    reminders::setPushOn(true);
    EXPECT_THAT(phone().push.topics, ElementsAre("news"));
    // The spin is due 3,600 seconds after 12:00, at 13:00. Of the two memberships held, just RVIP
    // gets a reminder, one day on.
    EXPECT_THAT(scheduled(), ElementsAre("slot_time 01-25 13:00", "rvip_0day 01-26 19:00"));

    reminders::setPushOn(false);
    EXPECT_THAT(phone().push.topics, IsEmpty());
    EXPECT_THAT(scheduled(), ElementsAre("slot_time 01-25 13:00"));
    EXPECT_FALSE(prefs::kPush.on());
}

TEST_F(RemindersTest, SchedulingAgainLeavesNoOrphan) {
    setHour(12);
    reminders::setSlotOn(true);
    reminders::setJewelOn(true);
    // Both switches are on, but no spin or jewel time is known yet, so there is nothing to
    // schedule.
    EXPECT_THAT(scheduled(), IsEmpty());

    // The first round would give 13:00 for the slot and 14:00 for the jewel, the second 14:00 and
    // 16:00. Finding just the later pair shows that each renewal removed its forerunner.
    for (const double hours : {1, 2}) {
        nextSpinIn(hours * 3600);
        reminders::renewSlotNoti();
        User::Instance().JewelRemainTime = now().plusSeconds(hours * 7200);
        prefs::kNextJewelTime.set(formatLocal(User::Instance().JewelRemainTime, prefs::kNextJewelTimePattern));
        reminders::renewJewelNoti();
    }
    EXPECT_THAT(scheduled(), ElementsAre("slot_time 01-25 14:00", "jewel_time 01-25 16:00"));

    reminders::setSlotOn(false);
    reminders::setJewelOn(false);
    // Renewing while the switches are off must not bring the reminders back.
    reminders::renewSlotNoti();
    reminders::renewJewelNoti();
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(RemindersTest, AJewelBegunInAnEarlierRunIsNotAnnouncedEarly) {
    setHour(12);
    // Just the preference is set, as after a restart; the user's own jewel time isn't. The
    // reminder must follow the stored 12:30.
    prefs::kNextJewelTime.set("20250125123000");
    reminders::setJewelOn(true);
    EXPECT_THAT(scheduled(), ElementsAre("jewel_time 01-25 12:30"));
}

TEST_F(RemindersTest, AReminderOutlivesTheRunAndShowsOnce) {
    nextSpinIn(30);
    reminders::setSlotOn(true);

    launch();
    // 29 seconds stay short of the 30 and the next two pass them, so the notice appears on time in
    // the new run.
    play(29);
    EXPECT_FALSE(shows("자르벡 슬롯이 오픈"));
    play(2);
    EXPECT_TRUE(shows("자르벡 슬롯이 오픈"));
    play(10);
    EXPECT_FALSE(shows("자르벡 슬롯이 오픈"));

    launch();
    // A reminder that has been shown must leave the stored schedule too, or it would return after
    // the restart.
    EXPECT_THAT(scheduled(), IsEmpty());
}

}  // namespace
}  // namespace darov
