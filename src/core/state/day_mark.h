#pragma once

#include "platform/host/date_time.h"
#include "platform/io/preferences.h"

namespace darov {

/// A stored date that keeps something quiet for the rest of that day.
struct DayMark {
    std::string_view key;

    bool isToday() const { return preferences().getString(key) == today(); }
    void setToday() const { preferences().setString(key, today()); }

private:
    static std::string today() { return formatLocal(now(), "%Y%m%d"); }
};

/// The block pop-up was closed.
inline constexpr DayMark kNotToday{"NotToday"};
/// The missions were looked at.
inline constexpr DayMark kMissionToday{"MissionToday"};

}  // namespace darov
