/*
 * Sends touches to the two stages, steps the frame and paints it. The native stage lies on top: it
 * is asked first for a touch and painted last.
 */
#include "platform/display/Display.h"

#include "platform/core/Timers.h"
#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/display/PictureLoader.h"
#include "platform/display/Sheets.h"

namespace kordane {

Display::Display(Size screen) {
    for (const auto& stage : {_game, _native}) {
        stage->setSize(screen);
        stage->viewport = stage->localBounds();
    }
}

void Display::touch(int id, TouchPhase phase, Point point) {
    // Only the start of a touch looks for a node. Later phases go to the stage that follows the
    // finger, even when it has moved over the other one.
    const Node* under = phase == TouchPhase::Began ? nodeAt(point) : nullptr;
    const Stage* beginsOn = under ? under->stage() : nullptr;
    for (const auto& stage : {_native, _game}) {
        const Point local = stage->toScreen().inverse().apply(point);
        if (stage.get() == beginsOn) {
            stage->touch(id, phase, local);
        } else if (stage->follows(id)) {
            // An id that begins anew on one stage ends its old touch on the other.
            stage->touch(id, phase == TouchPhase::Began ? TouchPhase::Cancelled : phase, local);
        }
    }
}

void Display::wheel(Point point, double notches) {
    if (Node* under = nodeAt(point)) under->bubble(Node::WHEEL, notches);
}

Node* Display::nodeAt(Point point) {
    // Hitting the bare native stage counts as a miss, so the game below gets the point.
    if (Node* hit = _native->hitTest(point); hit && hit != _native.get()) return hit;
    if (_game->viewport.contains(point)) return _game->hitTest(_game->toScreen().inverse().apply(point));
    return nullptr;
}

void Display::advance(Seconds passed) {
    Timers::ins().fireDue();
    PictureLoader::ins().deliverReady();
    // Runs after timers and loads, so an animation that they add already moves in this frame.
    Juggler::ins().advance(passed);
    _game->validate();
    _native->validate();
    Scope::releaseRetired();
}

void Display::paint(DrawList& list, const Matrix& toPixels) {
    PageRound::sweep();
    if (auto* sheets = Scope::find<Sheets>()) sheets->beginFrame();
    list.vertices.clear();
    list.batches.clear();
    for (const auto& stage : {_game, _native}) {
        const Matrix matrix = toPixels * stage->toScreen();
        // The viewport is in screen units, so it goes through toPixels alone and not through the
        // stage's own matrix.
        Painter painter(list, {matrix, toPixels.apply(stage->viewport)}, matrix.scale());
        stage->paint(painter);
    }
}

void Display::onDispose() {
    _native->dispose();
    _game->dispose();
}

} // namespace kordane
