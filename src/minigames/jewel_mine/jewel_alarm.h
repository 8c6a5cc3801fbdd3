#pragma once

#include "minigames/jewel_mine/jewel_view.h"

namespace darov {

/// The switch for the reminder that mining is done, and the hint that points new players to it.
class JewelAlarm {
public:
    explicit JewelAlarm(JewelAlarmView view);
    JewelAlarm(const JewelAlarm&) = delete;
    JewelAlarm& operator=(const JewelAlarm&) = delete;

    /// Once a visit.
    void showJewel_Alarm();

private:
    void TouchJewelAlarm_OFF() { switchTo(true); }
    void TouchJewelAlarm_On() { switchTo(false); }
    void TouchJewel_Alarm_BlackBack() { view_.hint->hide(); }
    void switchTo(bool on);
    void showFace(bool on);

    JewelAlarmView view_;
};

}  // namespace darov
