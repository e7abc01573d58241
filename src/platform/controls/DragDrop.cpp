/*
 * Carries an avatar across the stage as a node of its own that captures the touch. Each touch
 * event moves it and looks up the nearest DropTarget under the finger; the last one ends in
 * finish(), which removes the drag, drops if accepted, then reports. Source and target are held
 * weakly, so either may vanish midway.
 */
#include "platform/controls/DragDrop.h"

#include <utility>

#include "platform/display/Stage.h"

namespace kordane {

void DragDrop::start(Node& source, const Touch& touch, const Ref<Node>& avatar, Point offset, Callback<bool> ended) {
    Stage* stage = source.stage();
    if (!stage) return ended(false);

    const auto drag = stage->add<DragDrop>(source, offset, std::move(ended));
    drag->addChild(avatar, {0, 0});
    stage->captureTouch(touch.id, *drag);
    drag->follow(touch);
}

DragDrop::DragDrop(Node& source, Point offset, Callback<bool> ended)
    : _source(source.weak_from_this()), _offset(offset), _ended(std::move(ended)) {
    // Keeps the hit test in follow() from finding the avatar instead of what lies beneath it.
    touchable = false;
    listen(source, REMOVED_FROM_STAGE, [this] { finish(false); });
    listen(*this, TOUCH, [this](const Touch& touch) {
        follow(touch);
        if (touch.over()) finish(touch.phase == TouchPhase::Ended && _accepted);
    });
}

void DragDrop::follow(const Touch& touch) {
    setPosition(touch.position + _offset);
    const auto source = _source.lock();
    if (!source || !stage()) return;

    Node* under = stage()->hitTest(touch.position);
    while (under && !dynamic_cast<DropTarget*>(under)) under = under->parent();
    // A target is asked once per entry, and its answer holds until the finger reaches another.
    if (under == _target.lock().get()) return;
    _target = under ? under->weak_from_this() : std::weak_ptr<Node>();
    _accepted = under && dynamic_cast<DropTarget&>(*under).dragEnter(*source);
}

void DragDrop::finish(bool dropped) {
    const auto source = _source.lock();
    const auto target = std::dynamic_pointer_cast<DropTarget>(_target.lock());
    // The avatar is held to the end, since its owner may have left it to us alone.
    const std::vector<Ref<Node>> avatar = children();
    // The locals above are taken first, because the drag is dismantled here before the target and
    // the callback run.
    dispose();

    dropped = dropped && source && target;
    if (dropped) target->drop(*source);
    _ended(dropped);
}

} // namespace kordane
