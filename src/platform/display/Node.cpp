/*
 * Keeps a tree of nodes and carries matrix, alpha, clip and opacity from parent to child while
 * painting. Parents hold children through Ref, children point back with a raw pointer; addChildAt
 * and detach change both sides together, and setStage then passes the stage down and raises the
 * events. A flattened node replays a recording of its children instead of painting them.
 */
#include "platform/display/Node.h"

#include <algorithm>
#include <utility>

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace kordane {

// A pixelScale of 0 means that nothing is recorded, which makes paintFlattened record at the next
// painting.
struct Node::Flattened {
    DrawList recording;
    double pixelScale = 0;
    /// It holds pages: after a round has begun, it is recorded again.
    PageKeeper keeper{[this] {
        recording = {};
        pixelScale = 0;
    }};
};

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds would otherwise point to a deleted parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::setPosition(Point point) {
    x = point.x;
    y = point.y;
}

void Node::centrePivot() {
    const Point centre = localBounds().centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

void Node::addChildAt(Ref<Node> child, size_t index) {
    // contains is also true of the node itself, so a node can become a child neither of itself nor
    // of its own descendants.
    if (disposed() || child->disposed() || child->contains(*this)) return;
    Node& added = *child;
    // Detached first, so index counts the children that remain: with A, B and C, moving A to 3
    // clamps to 2 and puts it last.
    added.detach();
    added._parent = this;
    _children.insert(_children.begin() + static_cast<ptrdiff_t>(std::min(index, _children.size())), std::move(child));
    added.setStage(_stage);
}

void Node::removeFromParent() {
    // Keeps the node alive while setStage runs listeners.
    const Ref<Node> held = detach();
    if (held) setStage(nullptr);
}

void Node::removeChildren() {
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->removeFromParent();
    }
}

void Node::bringToFront() {
    if (_parent) _parent->addChild(shared_from_this());
}

bool Node::contains(const Node& other) const {
    const Node* each = &other;
    while (each && each != this) each = each->_parent;
    return each != nullptr;
}

Matrix Node::matrix() const {
    Matrix result{scaleX, 0, 0, scaleY, 0, 0};
    if (rotation != 0) {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        result = {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, 0, 0};
    }
    // With scale 2, pivot (10, 5) and position (100, 100), the pivot maps to (20, 10), so the
    // offset is (80, 90) and the pivot lands on the position.
    const Point origin = position() - result.apply(Point{pivotX, pivotY});
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Matrix Node::matrixToStage() const {
    return _parent ? _parent->matrixToStage() * matrix() : matrix();
}

Rect Node::localBounds() const {
    Rect all;
    for (const auto& child : _children) {
        if (child->visible) all = all.unite(child->bounds());
    }
    return clipRect && !all.empty() ? all.intersection(*clipRect) : all;
}

Node* Node::hitTest(Point point) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(point))) return nullptr;
    // Last child first, since it is painted on top.
    for (size_t i = _children.size(); i-- > 0;) {
        Node& child = *_children[i];
        if (Node* hit = child.hitTest(child.matrix().inverse().apply(point))) return hit;
    }
    return covers(point) ? this : nullptr;
}

void Node::flatten() {
    _flattened = std::make_unique<Flattened>();
}

void Node::paint(Painter& painter) {
    if (!visible || alpha <= 0) return;
    const Painter::State outer = painter.state;
    Painter::State& state = painter.state;
    state.matrix = outer.matrix * matrix();
    state.alpha *= std::min(alpha, 1.0);
    state.opaque = outer.opaque || opaque;
    if (clipRect) state.clip = outer.clip.intersection(state.matrix.apply(*clipRect));

    if (!state.clip.empty()) {
        draw(painter);
        if (_flattened) {
            paintFlattened(painter);
        } else {
            for (const auto& child : _children) child->paint(painter);
        }
    }
    // Siblings are painted with the same painter and must find the parent's state.
    painter.state = outer;
}

void Node::validate() {
    if (!visible) return;
    // By index, since arranging may add and remove nodes.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->validate(); // NOLINT(modernize-loop-convert)
    // After the children, so that a layout can measure them once they are arranged.
    arrange();
}

void Node::onDispose() {
    removeFromParent();
    removeChildren();
    EventDispatcher::onDispose();
}

Ref<Node> Node::detach() {
    if (!_parent) return nullptr;
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    // Moved out before the erase, which could otherwise destroy the last reference to this node.
    Ref<Node> held = std::move(*place);
    siblings.erase(place);
    return held;
}

void Node::setStage(Stage* stage) {
    if (_stage == stage) return;
    _stage = stage;
    for (const auto& child : std::vector(_children)) {
        // Passes on _stage rather than the argument, since a listener may have moved this node
        // meanwhile.
        if (child->_parent == this) child->setStage(_stage);
    }
    // A child's listener may have moved this node again, which has then been announced already.
    if (_stage == stage) dispatch(stage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

void Node::paintFlattened(Painter& painter) {
    // Reaches from -1e6 to 1e6 on both axes. Under the current clip, draw would leave quads
    // outside it out of the recording, and they would be missing once the node moved into view.
    constexpr Rect EVERYWHERE{-1e6, -1e6, 2e6, 2e6};

    // Texts are cut to the window's pixels, so another window size needs another recording.
    const double scale = painter.pixelScale();
    if (std::exchange(_flattened->pixelScale, scale) != scale) {
        _flattened->recording = {};
        Painter recorder(_flattened->recording, {Matrix::scaling(scale), EVERYWHERE}, scale);
        for (const auto& child : _children) child->paint(recorder);
    }
    painter.replay(_flattened->recording);
}

} // namespace kordane
