#pragma once

#include <array>

#include "core/ui/pop_up.h"
#include "platform/scene/particles.h"

namespace darov {

inline constexpr int kAttendDays = 7;
/// How long the stamp takes to come down.
inline constexpr float kStampSeconds = 0.3f;

struct AttendDayView {
    Ref<Sprite> top_bg;
    Ref<Label> day_label;
    Ref<Node> daycover_gameobj;
    Ref<Node> glow;
    Ref<AnimatedPanel> complete_sprite;
    /// A ring and stars.
    std::array<Ref<Particles>, 2> effects;
};

struct AttendView {
    Ref<PopUp> board;
    std::array<AttendDayView, kAttendDays> days;
};

AttendView buildAttendBoard(const Ref<PopUpLayer>& popUps);

}  // namespace darov
