#pragma once

#include "platform/core/Time.h"
#include "platform/display/Stage.h"

namespace kordane {

struct DrawList;

/// The device's screen with its two stages. A window (or a test) feeds it touches and time and asks it for frames.
class Display : public Owner {
public:
    static constexpr Size DEFAULT_SCREEN{640, 960};

    static Display& ins() { return Scope::get<Display>(); }

    explicit Display(Size screen = DEFAULT_SCREEN);

    Size screenSize() const { return _native->size(); }
    Stage& gameStage() { return *_game; }
    Stage& nativeStage() { return *_native; }

    /// Points are the screen's. The native stage gets what lands on one of its nodes, the game stage the rest.
    void touch(int id, TouchPhase phase, Point point);
    void wheel(Point point, double notches);
    /// The node that a finger at that point would touch.
    Node* nodeAt(Point point);

    /// One frame of everything but drawing: timers, loads, animations, layout.
    void advance(Seconds passed);

    /// `toPixels` maps the screen into the window.
    void paint(DrawList& list, const Matrix& toPixels);

protected:
    void onDispose() override;

private:
    Ref<Stage> _game = make<Stage>();
    Ref<Stage> _native = make<Stage>();
};

} // namespace kordane
