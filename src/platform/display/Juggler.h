#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"

namespace kordane {

/// Frame times are sums of fractions; within this much, a moment counts as reached.
inline constexpr Seconds FRAME_SLACK{1e-6};

/// Something that moves with the frames. It cancels itself when it has finished.
class Animation : public Binding {
public:
    virtual void advance(Seconds passed) = 0;

    bool paused = false;
};

/// The frame clock. What is added during a frame begins with the next, so no chain of calls can grow the stack.
class Juggler {
public:
    static Juggler& ins() { return Scope::get<Juggler>(); }

    Handle add(Owner& owner, const std::shared_ptr<Animation>& animation);
    void advance(Seconds passed);
    size_t size() const;

    const std::vector<std::shared_ptr<Animation>>& animations() const { return _animations; }

private:
    std::vector<std::shared_ptr<Animation>> _animations;
};

/// Calls once, after a delay on the frame clock.
Handle delayCall(Owner& owner, Seconds delay, std::function<void()> call);

/// Calls on every frame with the time that has passed.
Handle everyFrame(Owner& owner, std::function<void(Seconds)> call);

} // namespace kordane
