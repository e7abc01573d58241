/*
 * Steps animations with the frames and drops those that have ended. The list and the owner's
 * binding refer to the same object; once that is inactive, advance() passes it over and removes it
 * at the end of the round.
 */
#include "platform/display/Juggler.h"

#include <algorithm>
#include <utility>

namespace kordane {
namespace {

class DelayedCall : public Animation {
public:
    DelayedCall(Seconds delay, std::function<void()> call) : _left(delay), _call(std::move(call)) {}

    void advance(Seconds passed) override {
        _left -= passed;
        // A remainder of 1e-9 left by rounding counts as zero, or the call would come a frame
        // late.
        if (_left > FRAME_SLACK) return;
        // Taken out before the cancelling, since release() empties the member.
        const auto call = std::move(_call);
        cancel();
        call();
    }

private:
    void release() override { _call = nullptr; }

    Seconds _left;
    std::function<void()> _call;
};

class FrameCall : public Animation {
public:
    using Call = std::function<void(Seconds)>;

    explicit FrameCall(Call call) : _call(std::make_shared<Call>(std::move(call))) {}

    void advance(Seconds passed) override {
        // This second hold keeps the function alive if it cancels its own animation while it runs.
        const auto call = _call;
        (*call)(passed);
    }

private:
    void release() override { _call.reset(); }

    std::shared_ptr<Call> _call;
};

} // namespace

Handle Juggler::add(Owner& owner, const std::shared_ptr<Animation>& animation) {
    _animations.push_back(animation);
    return owner.adopt(animation);
}

void Juggler::advance(Seconds passed) {
    // By index, since an animation may add others.
    for (size_t i = 0, count = _animations.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Refers to the animation, not to its place in the list, which may move when others are
        // added.
        Animation& animation = *_animations[i];
        if (animation.active() && !animation.paused) animation.advance(passed);
    }
    std::erase_if(_animations, [](const auto& animation) { return !animation->active(); });
}

// Cancelled ones may stay in the list until the next advance() ends, so they are not counted.
size_t Juggler::size() const {
    return static_cast<size_t>(std::ranges::count_if(_animations, [](const auto& each) { return each->active(); }));
}

Handle delayCall(Owner& owner, Seconds delay, std::function<void()> call) {
    return Juggler::ins().add(owner, std::make_shared<DelayedCall>(delay, std::move(call)));
}

Handle everyFrame(Owner& owner, std::function<void(Seconds)> call) {
    return Juggler::ins().add(owner, std::make_shared<FrameCall>(std::move(call)));
}

} // namespace kordane
