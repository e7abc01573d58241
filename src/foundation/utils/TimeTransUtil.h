#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amf/Number.h"
#include "platform/core/Clock.h"

namespace kordane {

/// Times and durations as texts. Durations below 0, and unset ones, count as 0.
class TimeTransUtil {
public:
    struct UnitWords {
        std::string year = "年";
        std::string month = "月";
        std::string day = "日";
        std::string hours = "小时";
        std::string minutes = "分";
        std::string seconds = "秒";
    };

    /// Which fields a date text shows.
    struct DateFields {
        bool year = false;
        bool month = false;
        bool day = false;
        bool hours = false;
        bool minutes = false;
        bool seconds = false;
    };

    void setLocal(UnitWords words) { _words = std::move(words); }

    /// "00:04:59" or "1:01:01"; with fewer than 3 digits only the first parts. `remove0` drops the hours below one.
    std::string getCountDownStr(Number ms, int digit = 3, bool remove0 = false) const;
    /// "1小时2分3秒", in at most `digit` parts. `remove0` drops zero seconds.
    std::string getDHMSText(Number ms, int digit = 3, bool remove0 = false) const;
    /// The largest whole unit of a duration: "1分" for 90 seconds.
    std::string ms2LastTime(Number ms) const;
    /// "2小时30分"
    std::string m2hAndm(int minutes) const;
    /// "2014年3月5日", or bare numbers joined by the separator.
    std::string msToDate(Number ms, DateFields fields, std::string_view separator = {}, int timeZoneHours = 8) const;

    /// The instant in the device's calendar.
    static LocalTime ms2Date(Number ms);

    // These round up.
    static uint32_t timeToMs(double hours, double minutes, double seconds);
    static uint32_t h2s(double hours);
    static uint32_t m2s(double minutes);
    static uint32_t s2ms(double seconds);

private:
    UnitWords _words;
};

} // namespace kordane
