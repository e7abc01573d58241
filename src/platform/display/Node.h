#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"
#include "platform/display/Census.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

namespace kordane {

class Painter;
class Stage;

/// A member of the display list and a container of further nodes, drawn in the order they were added.
///
/// Nodes are made with `make<T>` or `add<T>`. A parent holds its children; whoever wants one to outlive its removal
/// keeps a `Ref` of its own. A node that nobody holds is disposed at once and deleted at the end of the frame.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Bubbles, in every phase, from the node on which the finger went down.
    static constexpr EventType<const Touch&> TOUCH{"touch"};
    /// Bubbles from the innermost node on which a finger both went down and was lifted, unless it was taken over.
    static constexpr EventType<const Touch&> TAP{"tap"};
    /// Bubbles from the node under the mouse; the notches turned, positive away from the player.
    static constexpr EventType<double> WHEEL{"wheel"};

    Node();
    ~Node() override;

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< radians, clockwise
    double alpha = 1;
    bool visible = true;
    bool touchable = true;        ///< false lets touches through it and all it holds
    bool opaque = false;          ///< drawn without blending
    std::optional<Rect> clipRect; ///< in its own coordinates; nothing is drawn or touched outside
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(Point point);
    void setPosition(double left, double top) { setPosition({left, top}); }
    void setScale(double factor) { scaleX = scaleY = factor; }
    /// Puts the pivot in the middle, so that `x` and `y` name the centre.
    void centrePivot();

    /// Makes a child on top of the others.
    template <class T = Node, class... Args>
    Ref<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Makes a child on top of the others and places it: `addAt<Image>({18, 58}, texture)`.
    template <class T = Node, class... Args>
    Ref<T> addAt(Point point, Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...), point);
    }

    /// Takes a node from wherever it is (also from among these children) and puts it on top.
    template <std::derived_from<Node> T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, _children.size());
        return child;
    }

    template <std::derived_from<Node> T>
    Ref<T> addChild(Ref<T> child, Point point) {
        child->setPosition(point);
        return addChild(std::move(child));
    }

    void addChildAt(Ref<Node> child, size_t index);
    void removeFromParent();
    void removeChildren();
    void bringToFront();

    Node* parent() const { return _parent; }
    const std::vector<Ref<Node>>& children() const { return _children; }
    /// Whether `other` is this node or lies anywhere inside it.
    bool contains(const Node& other) const;
    Stage* stage() const { return _stage; }

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    Matrix matrixToStage() const;
    Point localToStage(Point point) const { return matrixToStage().apply(point); }
    Point stageToLocal(Point point) const { return matrixToStage().inverse().apply(point); }

    /// What it covers in its own coordinates: for a plain container, its visible children.
    virtual Rect localBounds() const;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return matrixToStage().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// The topmost touchable node at a point of its own coordinates.
    Node* hitTest(Point point);

    /// Records what the children draw and draws that from now on; for backgrounds that never change.
    void flatten();

    void paint(Painter& painter);
    /// Lets every visible node inside bring its layout up to date. Runs at the end of each frame.
    void validate();

protected:
    /// Draws the node's own content, under its children.
    virtual void draw(Painter& /*painter*/) {}
    /// Whether the node's own content takes a touch at that point.
    virtual bool covers(Point /*point*/) const { return false; }
    /// For nodes whose layout follows their content; see `validate`.
    virtual void arrange() {}

    void onDispose() override;
    EventDispatcher* eventParent() const override { return _parent; }

private:
    friend class Stage;
    struct Flattened;

    Ref<Node> detach();
    void setStage(Stage* stage);
    void paintFlattened(Painter& painter);

    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<Ref<Node>> _children;
    std::unique_ptr<Flattened> _flattened;
    Census<Node> _census;
};

} // namespace kordane
