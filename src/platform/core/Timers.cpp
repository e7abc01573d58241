/*
 * Keeps interval timers in a list and, on each `fireDue`, calls those whose due time in uptime
 * milliseconds has come. Cancelled timers stay listed until the next `fireDue`.
 */
#include "platform/core/Timers.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace kordane {

struct Timers::Timer : Binding {
    int64_t intervalMs = 0;
    int64_t dueMs = 0;
    std::function<void()> tick;

    void release() override { tick = nullptr; }
};

Handle Timers::add(Owner& owner, std::chrono::milliseconds interval, std::function<void()> tick) {
    auto timer = std::make_shared<Timer>();
    // At least 1, since `fireDue` divides by it.
    timer->intervalMs = std::max<int64_t>(1, interval.count());
    timer->dueMs = Clock::ins().uptimeMs() + timer->intervalMs;
    timer->tick = std::move(tick);
    _timers.push_back(timer);
    return owner.adopt(timer);
}

void Timers::fireDue() {
    std::erase_if(_timers, [](const auto& timer) { return !timer->active(); });
    const int64_t now = Clock::ins().uptimeMs();
    // By index, since a tick may add timers.
    for (size_t i = 0, count = _timers.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Timer& timer = *_timers[i];
        if (!timer.active() || now < timer.dueMs) continue;
        // Missed ticks are skipped but the rhythm is kept: due at 100, every 50, now 230 gives 100
        // + (130 / 50 + 1) * 50 = 250.
        timer.dueMs += ((now - timer.dueMs) / timer.intervalMs + 1) * timer.intervalMs;
        // Copied because a tick may cancel its own timer, which clears the member.
        const auto tick = timer.tick;
        tick();
    }
}

size_t Timers::size() const {
    return static_cast<size_t>(std::ranges::count_if(_timers, [](const auto& timer) { return timer->active(); }));
}

} // namespace kordane
