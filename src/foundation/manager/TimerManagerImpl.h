/*
 * Declares a clock that stores only an offset to the device's uptime, and two handler lists that
 * share one tick.
 */
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/amf/Number.h"
#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

namespace kordane {

/// The game clock behind `TimerManager`: the server's time and one tick that runs the handlers that are due.
class TimerManagerImpl : public Owner {
public:
    void startGlobalTimer(Number beginTimeMs, std::chrono::milliseconds interval);
    // Registered handlers stay in their lists and wait for the next startGlobalTimer.
    void stopGlobalTimer() { _tick.cancel(); }

    // Waits are checked only on a tick: with ticks at 1000 and 2000, an interval of 1500
    // registered at 0 first runs at 2000.
    Handle regPollEventHandler(Owner& context, std::chrono::milliseconds interval, std::function<void()> method);
    Handle regTimeEventHandler(Owner& context, std::chrono::milliseconds delay, std::function<void()> method);

    Number beginTimeMs() const { return _beginTimeMs; }
    Number currentTimeMs() const;
    void adjustCurrentMs(Number serverTimeMs);

private:
    struct Handler;

    Handle add(RefList<Handler>& handlers, Owner& context, std::chrono::milliseconds wait,
               std::function<void()> method) const;
    void tick();

    // The game time at device uptime zero.
    Number _beginTimeMs = 0;
    Handle _tick;
    RefList<Handler> _polls;
    RefList<Handler> _oneShots;
};

} // namespace kordane
