#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Prop.h"

namespace kordane {

inline constexpr int FOREVER = -1;

/// A change of a node over time, owned by that node. Describe it in one expression:
///
///     tween(*this, 0.3s).to(Prop::Alpha, 0.1).to(Prop::Scale, 0.85).then([this] { removeSelf(); });
///
/// When a tween begins it takes its properties from the node's older tweens, which still end on time.
class Tween : public Animation, public std::enable_shared_from_this<Tween> {
public:
    Tween(Node& target, Seconds duration) : _target(&target), _duration(duration) {}

    /// From the value that the node has when the tween begins.
    Tween& to(Prop prop, double value);
    Tween& moveTo(Point point) { return to(Prop::X, point.x).to(Prop::Y, point.y); }
    /// Puts the node at the value at once, and moves it back.
    Tween& from(Prop prop, double value);

    Tween& ease(Ease curve);
    Tween& delay(Seconds wait);
    /// Plays 1 + `count` times, or `FOREVER`.
    Tween& repeat(int count);
    /// Every second play runs backwards.
    Tween& yoyo();

    /// For anything that is not a property: called on every frame with the eased progress from 0 to 1.
    Tween& onUpdate(std::function<void(double)> update);
    /// Called at the end. What it captures must live as long as the node; otherwise pass `owned(...)`.
    Tween& then(std::function<void()> done);
    template <class Function>
    Tween& then(Owned<Function> done) {
        return then(std::function<void()>(Callback<>(std::move(done))));
    }

    Handle handle() { return Handle(weak_from_this()); }
    void advance(Seconds passed) override;

private:
    friend class Timeline;
    friend void killTweens(const Node& node);

    struct Change {
        NodeField field;
        double from;
        double to;
        bool fromKnown;
    };

    void release() override;
    Seconds end() const;
    /// Shows the moment `time`, counted from before the delay. True once the tween has reached its end.
    bool seek(Seconds time);
    void begin();

    Node* _target;
    Seconds _duration;
    Seconds _delay{};
    Seconds _time{};
    Ease _ease = Ease::QuadOut;
    int _repeats = 0;
    bool _yoyo = false;
    bool _begun = false;
    bool _ended = false;
    std::vector<Change> _changes;
    std::function<void(double)> _update;
    std::function<void()> _done;
};

/// Starts a tween. The reference is for describing it; keep its `handle()` to stop it early.
Tween& tween(Node& target, Seconds duration);

/// Stops the node's tweens where they are, without their end calls. Timelines go on.
void killTweens(const Node& node);

} // namespace kordane
