/*
 * Turns milliseconds into count-downs, worded durations and dates, and converts hours, minutes and
 * seconds back into milliseconds. The duration texts share durationSeconds and, where they name
 * units, a table from days down to minutes, with seconds handled last. The date functions go
 * through calendarMs, so an extreme instant stays within the calendar's range. The unit words come
 * from setLocal or the Chinese defaults.
 */
#include "foundation/utils/TimeTransUtil.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace kordane {

namespace {

constexpr int MINUTE_SECONDS = 60;
constexpr int HOUR_SECONDS = 60 * MINUTE_SECONDS;
constexpr int DAY_SECONDS = 24 * HOUR_SECONDS;

struct TimeUnit {
    int seconds;
    // Refers to the caller's word without a copy, so a unit must not outlive the UnitWords it was
    // made from.
    const std::string& word;
};

std::array<TimeUnit, 3> unitsAboveSeconds(const TimeTransUtil::UnitWords& words) {
    return {{{DAY_SECONDS, words.day}, {HOUR_SECONDS, words.hours}, {MINUTE_SECONDS, words.minutes}}};
}

double durationSeconds(Number ms) {
    // The comparison is also false for NaN, which therefore becomes 0 instead of reaching the
    // integer conversions.
    return ms > 0 ? ms / 1000 : 0;
}

/// An instant that a calendar can show: within the years 1970 to 9999.
int64_t calendarMs(Number ms) {
    return std::clamp<int64_t>(toInt<int64_t>(ms), 0, 253'402'300'799'999);
}

} // namespace

std::string TimeTransUtil::getCountDownStr(Number ms, int digit, bool remove0) const {
    // Rounds to the nearest second: 299'500 ms shows as "00:05:00".
    const auto seconds = toInt<int64_t>(durationSeconds(ms) + 0.5);
    const int64_t hours = seconds / HOUR_SECONDS;
    // Hours are neither padded nor carried into days, so 90'000 seconds start with "25:".
    std::string text = hours > 0 ? fmt::format("{}:", hours) : remove0 ? "" : "00:";
    if (digit >= 2) text += fmt::format("{:02}:", seconds % HOUR_SECONDS / MINUTE_SECONDS);
    if (digit >= 3) text += fmt::format("{:02}", seconds % MINUTE_SECONDS);
    return text;
}

std::string TimeTransUtil::getDHMSText(Number ms, int digit, bool remove0) const {
    double rest = durationSeconds(ms);
    std::string text;
    int parts = 0;
    for (const TimeUnit& unit : unitsAboveSeconds(_words)) {
        // A skipped unit takes up none of the allowed parts: 86'405 seconds give "1日5秒" even when
        // digit is 2.
        if (!(rest > unit.seconds)) continue;
        text += numberText(std::floor(rest / unit.seconds)) + unit.word;
        rest = std::fmod(rest, unit.seconds);
        // What is left is cut off, not rounded into the last part: 3'723 seconds with a digit of 2
        // give "1小时2分".
        if (++parts >= digit) return text;
    }
    const int seconds = toInt(rest + 0.5);
    return seconds == 0 && remove0 ? text : text + std::to_string(seconds) + _words.seconds;
}

std::string TimeTransUtil::ms2LastTime(Number ms) const {
    // Drops the fraction, unlike the count-down: 59'900 ms gives "59秒".
    const auto seconds = toInt<int64_t>(durationSeconds(ms));
    for (const TimeUnit& unit : unitsAboveSeconds(_words)) {
        if (seconds >= unit.seconds) return std::to_string(seconds / unit.seconds) + unit.word;
    }
    return std::to_string(seconds) + _words.seconds;
}

std::string TimeTransUtil::m2hAndm(int minutes) const {
    // A part of zero vanishes together with its word, so 120 minutes give "2小时" and 0 minutes an
    // empty text.
    const auto part = [](int count, const std::string& word) { return count > 0 ? std::to_string(count) + word : ""; };
    return part(minutes / 60, _words.hours) + part(minutes % 60, _words.minutes);
}

std::string TimeTransUtil::msToDate(Number ms, DateFields fields, std::string_view separator, int timeZoneHours) const {
    namespace chrono = std::chrono;
    // The zone is added to the instant itself, so that plain UTC arithmetic then yields that
    // zone's clock: 0 ms with 8 hours reads as 08:00 on 1 January 1970. The clamp comes after the
    // shift, so a negative zone cannot lead to before 1970.
    const chrono::sys_time<chrono::milliseconds> instant{
        chrono::milliseconds(calendarMs(ms + 1000.0 * HOUR_SECONDS * timeZoneHours))};
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);

    std::string text;
    // A separator goes only between chosen fields and replaces the unit words: with "-", year,
    // month and day give "2014-3-5".
    const auto add = [&](bool chosen, auto number, int digits, std::string_view word) {
        if (!chosen) return;
        if (!text.empty()) text += separator;
        text += fmt::format("{:0{}}{}", number, digits, separator.empty() ? word : "");
    };
    add(fields.year, static_cast<int>(date.year()), 1, _words.year);
    add(fields.month, static_cast<unsigned>(date.month()), 1, _words.month);
    add(fields.day, static_cast<unsigned>(date.day()), 1, _words.day);
    add(fields.hours, time.hours().count(), 1, _words.hours);
    // Minutes and seconds are padded to two digits, the other fields are not, as in "9:05".
    add(fields.minutes, time.minutes().count(), 2, _words.minutes);
    add(fields.seconds, time.seconds().count(), 2, _words.seconds);
    return text;
}

// Uses the device's own time zone, whereas msToDate takes the zone as an argument.
LocalTime TimeTransUtil::ms2Date(Number ms) {
    return Clock::ins().localTime(calendarMs(ms));
}

uint32_t TimeTransUtil::timeToMs(double hours, double minutes, double seconds) {
    // Hours and minutes are each rounded up to whole seconds before the sum, while the seconds
    // keep their fraction down to the millisecond: 1 hour, 0.51 minutes and 0.5 seconds make 3600
    // + 31 + 0.5 seconds, or 3'631'500 ms.
    return s2ms(seconds + h2s(hours) + m2s(minutes));
}

uint32_t TimeTransUtil::h2s(double hours) {
    return toInt<uint32_t>(std::ceil(hours * HOUR_SECONDS));
}

uint32_t TimeTransUtil::m2s(double minutes) {
    return toInt<uint32_t>(std::ceil(minutes * MINUTE_SECONDS));
}

uint32_t TimeTransUtil::s2ms(double seconds) {
    return toInt<uint32_t>(std::ceil(seconds * 1000));
}

} // namespace kordane
