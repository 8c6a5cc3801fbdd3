#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darov {

/// An instant on the calendar, between the years 1970 and 9999; anything beyond is clamped, so that no number from a
/// server can overflow it. The default is 1970, which is always long past.
class DateTime {
public:
    DateTime() = default;
    static DateTime fromEpochMilliseconds(std::int64_t milliseconds);

    std::int64_t epochMilliseconds() const { return milliseconds_; }
    [[nodiscard]] DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds_ = 0;
};

/// What a wall clock shows.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The host's calendar time.
DateTime now();
double secondsUntil(DateTime time);

LocalTime toLocal(DateTime time);
DateTime fromLocal(const LocalTime& time);

/// Local time in a strftime pattern, such as "%Y%m%d".
std::string formatLocal(DateTime time, const char* pattern);
std::optional<DateTime> parseLocal(std::string_view text, const char* pattern);

}  // namespace darov
