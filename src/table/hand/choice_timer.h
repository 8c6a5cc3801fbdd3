#pragma once

#include "table/room/table_sound.h"
#include "table/view/widgets.h"

namespace darov::table {

/// The time for choosing cards. The gauge drains, ticking, in the last five seconds.
Sequence runChoiceTimer(Ref<Gauge> gauge, TableSound* sound, float seconds);

}  // namespace darov::table
