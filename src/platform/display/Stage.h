#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/Box.h"

namespace kordane {

/// The root of a display list, shown in a viewport of the device's screen. It follows the fingers that are down.
class Stage : public Box {
public:
    /// The letterboxed stage of the game, in design units.
    static Stage& game();
    /// The stage above it, in the screen's own units: the login, full-screen clips, the letterbox frame.
    static Stage& native();

    Stage() { _stage = this; }

    Rect viewport;

    /// From the stage's coordinates to the screen's.
    Matrix toScreen() const { return Matrix::scaling(viewport.width / size().width, {viewport.x, viewport.y}); }

    void touch(int id, TouchPhase phase, Point position);
    bool follows(int touchId) const { return _fingers.contains(touchId); }

    /// Gives the rest of a touch to `taker`. Those that followed it so far hear it cancelled, and it is no tap.
    void captureTouch(int id, Node& taker);

private:
    struct Finger {
        Touch touch;
        /// The node it went down on, then that node's ancestors, for when the first leave the stage.
        std::vector<std::weak_ptr<Node>> road;
        bool tap = true;
    };

    static std::vector<std::weak_ptr<Node>> roadFrom(Node& node);
    Ref<Node> holderOf(const Finger& finger) const;
    void reportTap(const Finger& finger);

    std::map<int, Finger> _fingers;
};

} // namespace kordane
