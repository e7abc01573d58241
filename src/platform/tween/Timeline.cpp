/*
 * Plays groups of tweens against one clock. The tweens keep no time of their own here: `advance`
 * seeks each to the timeline's time less the start of its group, which is the latest end among the
 * groups before it. Once the longest has ended, the timeline either rewinds for another play or
 * cancels itself and makes its end call.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <utility>

namespace kordane {

Tween& Timeline::append(Node& target, Seconds duration) {
    _groups.emplace_back();
    return with(target, duration);
}

Tween& Timeline::with(Node& target, Seconds duration) {
    if (_groups.empty()) _groups.emplace_back();
    const auto& added = _groups.back().emplace_back(std::make_shared<Tween>(target, duration));
    target.adopt(added);
    return *added;
}

Timeline& Timeline::repeat(int count, Seconds gap) {
    _repeats = count;
    _gap = gap;
    return *this;
}

Timeline& Timeline::then(std::function<void()> done) {
    _done = std::move(done);
    return *this;
}

void Timeline::advance(Seconds passed) {
    _time += passed;
    Seconds length{};
    // A copy, since a tween's end call may cancel the timeline.
    for (const Group& group : std::vector(_groups)) {
        const Seconds start = length;
        for (const auto& each : group) {
            each->seek(_time - start);
            length = std::max(length, start + each->end());
        }
    }
    if (!active() || _time + FRAME_SLACK < length) return;

    if (_repeats == 0) {
        // Taken out before `cancel`, as `release` clears it.
        const auto done = std::move(_done);
        cancel();
        if (done) done();
        return;
    }
    if (_repeats != FOREVER) --_repeats;
    // Keeps what ran over and goes below zero for the gap: a length of 1s, a gap of 0.5s and a
    // time of 1.02s leave -0.48s.
    _time -= length + _gap;
    for (const Group& group : _groups) {
        // An ended tween ignores `seek`. `_begun` stays set, so a replay starts from the values
        // first read.
        for (const auto& each : group) each->_ended = false;
    }
}

void Timeline::release() {
    for (const Group& group : std::exchange(_groups, {})) {
        for (const auto& each : group) each->cancel();
    }
    _done = nullptr;
}

std::shared_ptr<Timeline> timeline(Owner& owner) {
    auto made = std::make_shared<Timeline>();
    Juggler::ins().add(owner, made);
    return made;
}

} // namespace kordane
