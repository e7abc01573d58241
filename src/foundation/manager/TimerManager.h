#pragma once

#include <chrono>
#include <functional>

#include "foundation/manager/TimerManagerImpl.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace kordane {

/// The game clock: milliseconds since the epoch in server time. Countdowns read this, never the device's clock.
/// A handler ends with its context, or when its handle is cancelled.
class TimerManager {
public:
    /// `beginTimeMs` is the server's time at uptime zero. A second start changes nothing.
    static void startGlobalTimer(Number beginTimeMs = 0, std::chrono::milliseconds interval = 100ms) {
        impl().startGlobalTimer(beginTimeMs, interval);
    }

    /// Stops the tick; the handlers stay.
    static void stopGlobalTimer() { impl().stopGlobalTimer(); }

    /// Runs at the first tick after every interval.
    static Handle regPollEventHandler(Owner& context, std::chrono::milliseconds interval,
                                      std::function<void()> method) {
        return impl().regPollEventHandler(context, interval, std::move(method));
    }

    /// Runs once, at the first tick after the delay.
    static Handle regTimeEventHandler(Owner& context, std::chrono::milliseconds delay, std::function<void()> method) {
        return impl().regTimeEventHandler(context, delay, std::move(method));
    }

    static Number beginTimeMs() { return impl().beginTimeMs(); }
    static Number currentTimeMs() { return impl().currentTimeMs(); }
    /// Makes this moment the given time; an unset time changes nothing.
    static void adjustCurrentMs(Number serverTimeMs) { impl().adjustCurrentMs(serverTimeMs); }

private:
    static TimerManagerImpl& impl() { return Scope::get<TimerManagerImpl>(); }
};

} // namespace kordane
