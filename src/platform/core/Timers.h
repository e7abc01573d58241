#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace kordane {

/// The interval timers. They follow the uptime, unlike tweens and delayed calls, which follow the frames.
class Timers {
public:
    static Timers& ins() { return Scope::get<Timers>(); }

    Handle add(Owner& owner, std::chrono::milliseconds interval, std::function<void()> tick);

    /// Fires every timer that is due, once each however late it is.
    void fireDue();
    size_t size() const;

private:
    struct Timer;
    std::vector<std::shared_ptr<Timer>> _timers;
};

/// Calls `tick` after every interval until the handle is cancelled or the owner ends.
inline Handle setInterval(Owner& owner, std::chrono::milliseconds interval, std::function<void()> tick) {
    return Timers::ins().add(owner, interval, std::move(tick));
}

} // namespace kordane
