#pragma once

#include "core/sound/sound.h"
#include "lobby/attend_view.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The attendance board. The server has granted the day's reward already; this only shows it.
class AttendManager : public Behaviour {
public:
    /// Opens the board and stamps `day`. A day that is not on the board marks none.
    AttendManager(const Ref<PopUpLayer>& popUps, int day, std::function<void()> onClosed);

private:
    bool onBack() override;

    const AttendDayView* today() const;
    void ShowToday();
    void CloseAttendPopUp();

    AttendView view_;
    int day_;
    std::function<void()> onClosed_;
    EffectPlayer audio_;
};

}  // namespace darov
