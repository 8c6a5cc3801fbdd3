/*
 * Converts between instants, kept as UTC milliseconds, and wall-clock fields at the host's offset.
 * The offset is added or taken away by hand around gmtime_r and timegm, which know only UTC.
 * Results come back through fromEpochMilliseconds(), where the range is enforced.
 */
#include "platform/host/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "platform/host/host.h"

namespace darov {
namespace {

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'000;

// Whole seconds only: 1999 ms counts as 1 s. With an offset of nine hours, instant 0 reads 09:00
// on 1 January 1970.
std::tm wallClock(DateTime time) {
    const std::time_t seconds = time.epochMilliseconds() / 1000 + host().utcOffsetSeconds();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

DateTime fromWallClock(std::tm fields) {
    return DateTime{}.plusSeconds(static_cast<double>(timegm(&fields) - host().utcOffsetSeconds()));
}

}  // namespace

DateTime DateTime::fromEpochMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    time.milliseconds_ = std::clamp<std::int64_t>(milliseconds, 0, kEndOfYear9999);
    return time;
}

DateTime DateTime::plusSeconds(double seconds) const {
    constexpr auto kSpan = static_cast<double>(kEndOfYear9999);
    // Clamping before rounding keeps a huge count of seconds from overflowing the integer sum.
    return fromEpochMilliseconds(milliseconds_ + std::llround(std::clamp(seconds * 1000, -kSpan, kSpan)));
}

double DateTime::secondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
}

DateTime now() {
    return host().now();
}

double secondsUntil(DateTime time) {
    return time.secondsSince(now());
}

LocalTime toLocal(DateTime time) {
    const std::tm fields = wallClock(time);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

DateTime fromLocal(const LocalTime& time) {
    // timegm carries fields that are out of range, so month 13 becomes January of the next year.
    return fromWallClock({.tm_sec = time.second,
                          .tm_min = time.minute,
                          .tm_hour = time.hour,
                          .tm_mday = time.day,
                          .tm_mon = time.month - 1,
                          .tm_year = time.year - 1900});
}

std::string formatLocal(DateTime time, const char* pattern) {
    const std::tm fields = wallClock(time);
    std::array<char, 128> text{};
    // strftime returns 0 when the text and its terminator exceed the array, which gives an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<DateTime> parseLocal(std::string_view text, const char* pattern) {
    const std::string terminated(text);
    // Fields that the pattern leaves out keep these values. Day 0 would mean the last day of the
    // month before.
    std::tm fields{.tm_mday = 1};
    const char* rest = strptime(terminated.c_str(), pattern, &fields);
    // Text left over after the pattern fails the parse too.
    if (!rest || *rest != '\0') return std::nullopt;
    return fromWallClock(fields);
}

}  // namespace darov
