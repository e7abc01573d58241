/*
 * Keeps the game time as an offset added to the device's uptime and runs registered callbacks from
 * one repeating tick. Registration goes through add, which stamps a Handler with the current time,
 * puts it in the poll or the one-shot list and has the caller's Owner adopt it. The tick then
 * calls what is due, polls before one-shots, so no callback runs until startGlobalTimer has been
 * called.
 */
#include "foundation/manager/TimerManagerImpl.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Timers.h"

namespace kordane {

namespace {

Number uptimeNow() {
    return static_cast<Number>(Clock::ins().uptimeMs());
}

} // namespace

struct TimerManagerImpl::Handler : Binding {
    Number sinceMs = 0;
    Number waitMs = 0;
    std::function<void()> method;

    // With sinceMs 1000 and waitMs 500 this turns true at 1500.
    bool due(Number now) const { return active() && now - sinceMs >= waitMs; }
    void release() override { method = nullptr; }
};

void TimerManagerImpl::startGlobalTimer(Number beginTimeMs, std::chrono::milliseconds interval) {
    if (_tick.active()) return;
    // Where the server did not tell its time, the device's is the best guess.
    _beginTimeMs = std::isfinite(beginTimeMs) ? beginTimeMs : static_cast<Number>(Clock::ins().epochMs()) - uptimeNow();
    _tick = setInterval(*this, interval, [this] { tick(); });
}

Handle TimerManagerImpl::regPollEventHandler(Owner& context, std::chrono::milliseconds interval,
                                             std::function<void()> method) {
    return add(_polls, context, interval, std::move(method));
}

Handle TimerManagerImpl::regTimeEventHandler(Owner& context, std::chrono::milliseconds delay,
                                             std::function<void()> method) {
    return add(_oneShots, context, delay, std::move(method));
}

Number TimerManagerImpl::currentTimeMs() const {
    return _beginTimeMs + uptimeNow();
}

void TimerManagerImpl::adjustCurrentMs(Number serverTimeMs) {
    // A server time of 1000000 at uptime 4000 stores 996000, so at uptime 5000 currentTimeMs gives
    // 1001000.
    if (std::isfinite(serverTimeMs)) _beginTimeMs = serverTimeMs - uptimeNow();
}

Handle TimerManagerImpl::add(RefList<Handler>& handlers, Owner& context, std::chrono::milliseconds wait,
                             std::function<void()> method) const {
    if (!method) return {};
    // Finished and cancelled handlers are swept out here, at the next registration in the same
    // list.
    std::erase_if(handlers, [](const auto& each) { return !each->active(); });
    const auto handler = handlers.emplace_back(std::make_shared<Handler>());
    handler->sinceMs = currentTimeMs();
    handler->waitMs = static_cast<Number>(wait.count());
    handler->method = std::move(method);
    return context.adopt(handler);
}

// The lists and the methods are copied, since a handler may register others or cancel itself.
void TimerManagerImpl::tick() {
    const Number now = currentTimeMs();
    for (const auto& handler : RefList<Handler>(_polls)) {
        if (!handler->due(now)) continue;
        // The next wait counts from this tick, so runs missed during a long pause are not made up.
        handler->sinceMs = now;
        const auto method = handler->method;
        method();
    }
    for (const auto& handler : RefList<Handler>(_oneShots)) {
        if (!handler->due(now)) continue;
        const auto method = handler->method;
        // Cancelled before the call, so the one-shot is already spent if its method leads to
        // another tick.
        handler->cancel();
        method();
    }
}

} // namespace kordane
