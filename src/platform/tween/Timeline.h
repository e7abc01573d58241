#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace kordane {

/// Tweens of several nodes played as one piece, in groups that follow each other.
///
///     auto show = timeline(*this);
///     show->append(*card, 0.3s).to(Prop::Scale, 1.3);
///     show->with(*glow, 0.3s).to(Prop::Alpha, 1).delay(0.1s); // together, staggered by the delay
///     show->append(*card, 0.2s).to(Prop::Scale, 1);
///     show->then([this] { finish(); });
///
/// It runs whether or not the pointer is kept; keep it to `cancel()` it or to set `paused`.
class Timeline : public Animation {
public:
    /// A tween that begins when all before it have ended.
    Tween& append(Node& target, Seconds duration);
    /// A tween that begins together with the last one appended.
    Tween& with(Node& target, Seconds duration);

    /// Plays 1 + `count` times, or `FOREVER`, resting for `gap` between plays.
    Timeline& repeat(int count, Seconds gap = 0s);
    Timeline& then(std::function<void()> done);

    void advance(Seconds passed) override;

private:
    using Group = std::vector<std::shared_ptr<Tween>>;

    void release() override;

    std::vector<Group> _groups;
    Seconds _time{};
    Seconds _gap{};
    int _repeats = 0;
    std::function<void()> _done;
};

std::shared_ptr<Timeline> timeline(Owner& owner);

} // namespace kordane
