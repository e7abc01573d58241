/*
 * Turns touches and wheel notches into a scroll position, and every change of it goes through
 * setScroll, which moves the pane and the thumb and tells listeners. A drag sets the position
 * directly while a per-frame step measures its speed; after the release the same step coasts,
 * springs back and finally cancels itself. A new touch, scrollTo or glideTo ends a running glide.
 */
#include "platform/controls/Scroller.h"

#include <utility>

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

constexpr double DRAG_THRESHOLD = 12;
constexpr double OVERSCROLL_SHARE = 0.35;
/// Rates of exponential decay, per second.
constexpr double FRICTION = 3;
constexpr double SPRING = 14;
constexpr double VELOCITY_TRACKING = 25;
constexpr double RESTING_SPEED = 15;
/// A finger that lands on content moving faster than this stops it, and is no tap.
constexpr double CATCHING_SPEED = 250;
constexpr double WHEEL_STEP = 70;
constexpr double THUMB_WIDTH = 6;
constexpr double SHORTEST_THUMB = 36;

} // namespace

Scroller::Scroller(const Layout& layout) : _layout(layout), _pane(add()), _thumb(add<Scale9Image>()) {
    clipRect = localBounds();
    _thumb->touchable = false;
    _thumb->alpha = 0;

    listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    // With a grip left behind, move would go on measuring a finger and never settle.
    listen(*this, REMOVED_FROM_STAGE, [this] { _grip.reset(); });
    listen(*this, WHEEL, [this](double notches, Event& event) {
        if (maxScrollPosition() <= 0 || !movable()) return;
        event.stop();
        // scrollTo limits the position, so the wheel never pulls past an end. The call after it is
        // there to show the thumb and let move fade it again.
        scrollTo(_position - notches * WHEEL_STEP);
        keepMoving();
    });
}

void Scroller::scrollTo(double position) {
    _gliding.cancel();
    _velocity = 0;
    setScroll(inRange(position));
}

void Scroller::glideTo(double position, Seconds duration) {
    // Ends an earlier glide and any coasting, and brings an overscrolled position into range
    // before it is captured as the start.
    scrollTo(_position);
    const auto step = [this, from = _position, to = inRange(position)](double progress) {
        // Limited again at each step, since the content or the view may change its size on the
        // way.
        setScroll(inRange(std::lerp(from, to, progress)));
    };
    _gliding = tween(*this, duration).onUpdate(step).handle();
}

void Scroller::setContentLength(double length) {
    if (std::exchange(_contentLength, length) != length) setScroll(inRange(_position));
}

void Scroller::resized() {
    clipRect = localBounds();
    setScroll(inRange(_position));
}

void Scroller::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !movable()) return;
    // Further fingers are ignored while one holds the grip.
    if (touch.phase == TouchPhase::Began && maxScrollPosition() > 0 && (!_grip || _grip->touchId == touch.id)) {
        _gliding.cancel();
        const bool caught = std::abs(std::exchange(_velocity, 0)) > CATCHING_SPEED;
        // A touch that caught moving content counts as dragging at once, without the threshold.
        _grip = {touch.id, along(stageToLocal(touch.position)), _position, caught};
        if (caught && stage()) stage()->captureTouch(touch.id, *this);
    } else if (_grip && _grip->touchId == touch.id) {
        if (touch.over())
            _grip.reset();
        else
            drag(touch);
    }
}

void Scroller::drag(const Touch& touch) {
    const double finger = along(stageToLocal(touch.position));
    if (!_grip->dragging) {
        if (std::abs(finger - _grip->fingerAt) < DRAG_THRESHOLD || !stage()) return;
        _grip->dragging = true;
        // Moves the anchor to where the threshold was crossed, so the content does not jump: a
        // finger from 100 to 115 is anchored at 112 and scrolls by 3.
        _grip->fingerAt += std::copysign(DRAG_THRESHOLD, finger - _grip->fingerAt);
        keepMoving();
    }
    const double wanted = _grip->positionAt + _grip->fingerAt - finger;
    // Within range both ends of the lerp are equal. Beyond it only a share is followed: with a
    // maximum of 500, a wanted 600 gives 535.
    setScroll(std::lerp(inRange(wanted), wanted, OVERSCROLL_SHARE));
    if (stage()) stage()->captureTouch(touch.id, *this);
}

void Scroller::keepMoving() {
    if (_moving.active()) return;
    _positionLastFrame = _position;
    _moving = everyFrame(*this, [this](Seconds passed) { move(passed); });
    if (!horizontal() && Scope::find<Theme>()) _thumb->setTexture(Theme::ins().texture("scroll-thumb"));
    killTweens(*_thumb);
    _thumb->alpha = 1;
}

void Scroller::move(Seconds passed) {
    const double time = passed.count();
    if (time <= 0) return;
    // The part of a value left after this time, which makes the decay independent of the frame
    // rate.
    const auto remaining = [time](double rate) { return std::exp(-rate * time); };
    if (_grip) {
        const double speed = (_position - std::exchange(_positionLastFrame, _position)) / time;
        // Smooths the uneven speeds of single frames; at 60 frames a second about a third of the
        // new speed is taken in each time.
        _velocity = std::lerp(speed, _velocity, remaining(VELOCITY_TRACKING));
        return;
    }

    double next = _position + _velocity * time;
    const double edge = inRange(next);
    // Past an end the speed decays at 42 a second instead of 3, so that the spring soon wins.
    _velocity *= remaining(next == edge ? FRICTION : 3 * SPRING);
    // In range this changes nothing. From 100 past an end, about 25 are left after 0.1 seconds.
    next = std::lerp(edge, next, remaining(SPRING));
    if (std::abs(_velocity) < RESTING_SPEED && std::abs(next - edge) < 0.5) {
        next = edge;
        _velocity = 0;
        _moving.cancel();
        tween(*_thumb, 0.3s).to(Prop::Alpha, 0).delay(0.4s);
    }
    setScroll(next);
    _positionLastFrame = _position;
}

void Scroller::setScroll(double position) {
    const bool moved = std::exchange(_position, position) != position;
    // Content shorter than the view is moved to its middle: 300 in a view of 400 begins at 50.
    const double lead = _layout.centred ? std::max(0.0, viewLength() - _contentLength) / 2 : 0;
    (horizontal() ? _pane->x : _pane->y) = lead - position;
    placeThumb();
    scrolled();
    if (moved) dispatch(SCROLL);
}

void Scroller::placeThumb() {
    _thumb->visible = !horizontal() && maxScrollPosition() > 0;
    if (!_thumb->visible) return;
    // The thumb's share of the view is the view's share of the content: 400 over 1600 gives 100.
    const double length = std::max(SHORTEST_THUMB, viewLength() * viewLength() / _contentLength);
    _thumb->setSize(THUMB_WIDTH, length);
    _thumb->setPosition(size().width - THUMB_WIDTH, (viewLength() - length) * inRange(_position) / maxScrollPosition());
}

} // namespace kordane
