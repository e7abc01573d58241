#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// A node that also derives from this is asked about the drags that cross it.
class DropTarget {
public:
    virtual ~DropTarget() = default;

    /// The drag has come over this target; true accepts it.
    virtual bool dragEnter(Node& source) = 0;
    virtual void drop(Node& source) = 0;
};

/// A drag under way: an avatar follows the finger over the stage, and the targets it crosses may accept it.
class DragDrop : public Node {
public:
    /// Takes over a touch. The avatar leaves its parent and keeps `offset` from the finger; it is on no parent again
    /// when the target's `drop` runs. `ended` comes last, with whether there was a drop.
    static void start(Node& source, const Touch& touch, const Ref<Node>& avatar, Point offset, Callback<bool> ended);

    DragDrop(Node& source, Point offset, Callback<bool> ended);

private:
    void follow(const Touch& touch);
    void finish(bool dropped);

    std::weak_ptr<Node> _source;
    std::weak_ptr<Node> _target;
    bool _accepted = false;
    Point _offset;
    Callback<bool> _ended;
};

} // namespace kordane
