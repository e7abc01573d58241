/*
 * Supplies the time either from the system or from a clock moved by hand, with one shared
 * conversion to calendar fields. Clock::ins returns the installed clock and installs the system's
 * only if there is none.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Scope.h"

namespace kordane {
namespace {

LocalTime calendarTime(int64_t epochMs, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = epochMs / 1000;
    std::tm parts{};
    // A failed conversion gives the default LocalTime, the start of 1970.
    if (!convert(&seconds, &parts)) return {};
    // The C fields count years from 1900 and months from 0, so 126 and 11 become December 2026.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

/// Unlike the steady clock it goes on while the device sleeps, as the server's time does.
std::chrono::nanoseconds sinceBoot() {
    std::timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class SystemClock : public Clock {
public:
    int64_t uptimeMs() const override { return inMs(sinceBoot() - _start); }
    int64_t epochMs() const override { return inMs(std::chrono::system_clock::now().time_since_epoch()); }
    LocalTime localTime(int64_t epochMs) const override { return calendarTime(epochMs, localtime_r); }

private:
    static int64_t inMs(std::chrono::nanoseconds time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    }

    // Taken when the clock is constructed, so uptime counts from there.
    std::chrono::nanoseconds _start = sinceBoot();
};

} // namespace

Clock& Clock::ins() {
    auto* installed = Scope::find<Clock>();
    return installed ? *installed : Scope::install<Clock, SystemClock>();
}

int64_t ManualClock::uptimeMs() const {
    // Fractions add up before rounding: three steps of 16.6 give 50, not 51.
    return std::llround(_uptimeMs);
}

LocalTime ManualClock::localTime(int64_t epochMs) const {
    return calendarTime(epochMs, gmtime_r);
}

} // namespace kordane
