/*
 * Shows the reminder switch by revealing one of its two faces and passes each change on to the
 * reminders service. The hint is offered only while the reminder is off.
 */
#include "minigames/jewel_mine/jewel_alarm.h"

#include "core/services/reminders.h"
#include "core/sound/sound.h"
#include "core/state/preference_keys.h"

namespace darov {
namespace {

constexpr prefs::Number kHintsShown{"Jewel_Show_Count", 0};

}  // namespace

JewelAlarm::JewelAlarm(JewelAlarmView view) : view_(std::move(view)) {
    view_.offFace.onTap(BIND(TouchJewelAlarm_OFF));
    view_.onFace.onTap(BIND(TouchJewelAlarm_On));
    view_.hint.onTap(BIND(TouchJewel_Alarm_BlackBack));
}

void JewelAlarm::showJewel_Alarm() {
    const bool on = prefs::kJewelReminder.on();
    showFace(on);
    const int shown = kHintsShown.get();
    // A stored count of 0 or 1 opens the hint and is raised by one; at 2 it stays shut.
    if (on || (shown != 0 && shown != 1)) return;
    view_.hint->show();
    kHintsShown.set(shown + 1);
}

void JewelAlarm::switchTo(bool on) {
    playButtonSound();
    showFace(on);
    reminders::setJewelOn(on);
    view_.hint->hide();
}

void JewelAlarm::showFace(bool on) {
    view_.onFace->show(on);
    view_.offFace->show(!on);
}

}  // namespace darov
