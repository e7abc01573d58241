#pragma once

#include <optional>

#include "platform/controls/Layout.h"
#include "platform/core/Time.h"
#include "platform/display/Image.h"

namespace kordane {

/// A clipped view onto longer content that follows a finger along one axis, coasts, springs back at its ends and
/// obeys the mouse wheel. Once it moves, the touch is no tap on anything inside.
class Scroller : public Box {
public:
    static constexpr EventType<> SCROLL{"scroll"};

    explicit Scroller(const Layout& layout);

    double scrollPosition() const { return _position; }
    double maxScrollPosition() const { return std::max(0.0, _contentLength - viewLength()); }
    void scrollTo(double position);
    /// Scrolls there over some time, unless a finger or another scroll comes first.
    void glideTo(double position, Seconds duration);

protected:
    const Layout& layout() const { return _layout; }
    bool horizontal() const { return _layout.flow == Flow::Horizontal; }
    double viewLength() const { return horizontal() ? size().width : size().height; }
    Node& pane() const { return *_pane; }

    void setContentLength(double length);
    /// False while the view is to stay where it is, whatever a finger or the wheel does.
    virtual bool movable() const { return true; }
    /// The view has moved or changed its size.
    virtual void scrolled() {}
    void resized() override;

private:
    struct Grip {
        int touchId = 0;
        double fingerAt = 0;
        double positionAt = 0;
        bool dragging = false;
    };

    double along(Point point) const { return horizontal() ? point.x : point.y; }
    double inRange(double position) const { return std::clamp(position, 0.0, maxScrollPosition()); }
    void onTouch(const Touch& touch);
    void drag(const Touch& touch);
    void keepMoving();
    void move(Seconds passed);
    void setScroll(double position);
    void placeThumb();

    Layout _layout;
    Ref<Node> _pane;
    Ref<Scale9Image> _thumb;
    double _contentLength = 0;
    double _position = 0;
    double _positionLastFrame = 0;
    double _velocity = 0;
    std::optional<Grip> _grip;
    Handle _moving;
    Handle _gliding;
};

} // namespace kordane
