#pragma once

#include <compare>
#include <cstdint>

namespace kordane {

/// A moment in the device's local calendar.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalTime&) const = default;
};

/// The device's time. The system's own serves unless another is installed.
class Clock {
public:
    static Clock& ins();
    virtual ~Clock() = default;

    /// Milliseconds since the application started.
    virtual int64_t uptimeMs() const = 0;
    virtual int64_t epochMs() const = 0;
    virtual LocalTime localTime(int64_t epochMs) const = 0;

    LocalTime today() const { return localTime(epochMs()); }
};

/// A clock that moves only when told to. Its local time is UTC.
class ManualClock : public Clock {
public:
    static constexpr int64_t DEFAULT_START_MS = 1'798'192'800'000; // 2026-12-25 10:00

    explicit ManualClock(int64_t startMs = DEFAULT_START_MS) : _startMs(startMs) {}

    void advanceMs(double ms) { _uptimeMs += ms; }

    int64_t uptimeMs() const override;
    int64_t epochMs() const override { return _startMs + uptimeMs(); }
    LocalTime localTime(int64_t epochMs) const override;

private:
    int64_t _startMs;
    double _uptimeMs = 0;
};

} // namespace kordane
