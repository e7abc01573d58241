/*
 * Turns finger events into TOUCH and TAP events on the display list. A finger is hit-tested as it
 * goes down, and the node hit is kept with its ancestors under the finger's id. Later phases
 * bubble from the first of these still on the stage, wherever the finger has moved, and an ended
 * touch may then count as a tap.
 */
#include "platform/display/Stage.h"

#include <utility>

#include "platform/display/Display.h"

namespace kordane {

Stage& Stage::game() {
    return Display::ins().gameStage();
}

Stage& Stage::native() {
    return Display::ins().nativeStage();
}

void Stage::touch(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        // An id that begins again while still followed first ends its old touch as cancelled; for
        // an unknown id this does nothing.
        touch(id, TouchPhase::Cancelled, position);
        Node* hit = hitTest(position);
        if (!hit) return;
        _fingers[id] = {{id, phase, position, position}, roadFrom(*hit)};
    }
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;

    found->second.touch.phase = phase;
    found->second.touch.position = position;
    // A copy, since the entry may be erased below and handlers may change the map.
    const Finger finger = found->second;
    if (finger.touch.over()) _fingers.erase(found);

    if (const auto holder = holderOf(finger)) holder->bubble(TOUCH, finger.touch);
    if (phase == TouchPhase::Ended && finger.tap) reportTap(finger);
}

void Stage::captureTouch(int id, Node& taker) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;

    found->second.tap = false;
    Touch cancelled = found->second.touch;
    cancelled.phase = TouchPhase::Cancelled;
    // The new road is stored before any handler runs, while the loop walks the old one. Nodes that
    // contain `taker` are passed over, being on the new road too.
    for (const auto& weak : std::exchange(found->second.road, roadFrom(taker))) {
        const auto node = weak.lock();
        if (node && !node->contains(taker)) node->dispatch(TOUCH, cancelled);
    }
}

std::vector<std::weak_ptr<Node>> Stage::roadFrom(Node& node) {
    std::vector<std::weak_ptr<Node>> road;
    for (Node* each = &node; each; each = each->parent()) road.push_back(each->weak_from_this());
    return road;
}

Ref<Node> Stage::holderOf(const Finger& finger) const {
    for (const auto& weak : finger.road) {
        if (auto node = weak.lock(); node && node->stage() == this) return node;
    }
    return nullptr;
}

void Stage::reportTap(const Finger& finger) {
    const auto first = finger.road.front().lock();
    if (!first || first->stage() != this) return;

    // Hit again, so that a popup or a mask that has come up meanwhile is respected.
    Node* target = hitTest(finger.touch.position);
    while (target && !target->contains(*first)) target = target->parent();
    if (target) target->bubble(TAP, finger.touch);
}

} // namespace kordane
