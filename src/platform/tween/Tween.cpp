/*
 * Moves fields of one node from a start to an end value. `advance` keeps the clock of a tween that
 * runs by itself, while a timeline calls `seek` with its own time; both share the same path from
 * there. The first seek past the delay calls `begin`, which reads the start values still unknown
 * and takes the fields over from other tweens.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kordane {

Tween& Tween::to(Prop prop, double value) {
    for (const NodeField field : fieldsOf(prop)) _changes.push_back({field, 0, value, false});
    return *this;
}

Tween& Tween::from(Prop prop, double value) {
    if (!active()) return *this;
    for (const NodeField field : fieldsOf(prop)) {
        // Puts the node at the start value at once, even before a delay, and keeps its present
        // value as the end: with x at 100, `from(Prop::X, 0)` sets 0 and runs back to 100.
        _changes.push_back({field, value, std::exchange(_target->*field, value), true});
    }
    return *this;
}

Tween& Tween::ease(Ease curve) {
    _ease = curve;
    return *this;
}

Tween& Tween::delay(Seconds wait) {
    _delay = wait;
    return *this;
}

Tween& Tween::repeat(int count) {
    _repeats = count;
    return *this;
}

Tween& Tween::yoyo() {
    _yoyo = true;
    return *this;
}

Tween& Tween::onUpdate(std::function<void(double)> update) {
    _update = std::move(update);
    return *this;
}

Tween& Tween::then(std::function<void()> done) {
    _done = std::move(done);
    return *this;
}

void Tween::advance(Seconds passed) {
    _time += passed;
    if (seek(_time)) cancel();
}

void Tween::release() {
    _target = nullptr;
    _update = nullptr;
    _done = nullptr;
}

Seconds Tween::end() const {
    // The delay counts once, not for each play: a delay of 0.5s, a duration of 1s and 2 repeats
    // end at 3.5s.
    return _repeats == FOREVER ? Seconds(std::numeric_limits<double>::infinity()) : _delay + _duration * (1 + _repeats);
}

bool Tween::seek(Seconds time) {
    if (!active() || _ended) return true;
    if (time + FRAME_SLACK < _delay) return false;
    if (!std::exchange(_begun, true)) begin();

    _ended = time + FRAME_SLACK >= end();
    const double plays = _ended || _duration <= 0s ? 1 + _repeats : std::max(0.0, (time - _delay) / _duration);
    // At the end the last play counts as full, not as a new one at 0. With one repeat and yoyo,
    // `plays` is 2 and `play` 1, so the progress runs back to 0; halfway, at 1.25 plays, the curve
    // is read at 0.75.
    const double play = _ended ? _repeats : std::floor(plays);
    const bool backwards = _yoyo && std::fmod(play, 2) == 1;
    const double progress = eased(_ease, backwards ? 1 - (plays - play) : plays - play);

    for (const Change& change : _changes) _target->*change.field = std::lerp(change.from, change.to, progress);
    // Copies, since either call may end this tween.
    if (const auto update = _update) update(progress);
    // Read only after the update call, so an update that releases the tween also drops its end
    // call.
    if (const auto done = _ended ? _done : nullptr) done();
    return _ended;
}

void Tween::begin() {
    for (Change& change : _changes) {
        if (!std::exchange(change.fromKnown, true)) change.from = _target->*change.field;
    }
    for (const auto& animation : Juggler::ins().animations()) {
        auto* older = dynamic_cast<Tween*>(animation.get());
        // A tween still waiting out its delay keeps its fields. One that loses them all still
        // runs, with its calls.
        if (!older || older == this || older->_target != _target || !older->_begun) continue;
        std::erase_if(older->_changes, [this](const Change& theirs) {
            return std::ranges::find(_changes, theirs.field, &Change::field) != _changes.end();
        });
    }
}

Tween& tween(Node& target, Seconds duration) {
    const auto made = std::make_shared<Tween>(target, duration);
    Juggler::ins().add(target, made);
    return *made;
}

void killTweens(const Node& node) {
    // Walks a copy, so that cancelling may change the list. Timelines in it are no `Tween` and are
    // passed over.
    for (const auto& animation : std::vector(Juggler::ins().animations())) {
        if (auto* running = dynamic_cast<Tween*>(animation.get()); running && running->_target == &node)
            running->cancel();
    }
}

} // namespace kordane
