#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// A node with a size of its own, whatever it holds, that takes touches all over. A bare one is an invisible button.
class Box : public Node {
public:
    Box() = default;
    Box(double boxWidth, double boxHeight) : _size{boxWidth, boxHeight} {}

    /// In its own coordinates, so before its scale.
    Size size() const { return _size; }

    void setSize(Size size) {
        if (size == _size) return;
        _size = size;
        resized();
    }
    void setSize(double newWidth, double newHeight) { setSize({newWidth, newHeight}); }
    void setWidth(double newWidth) { setSize(newWidth, _size.height); }
    void setHeight(double newHeight) { setSize(_size.width, newHeight); }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

protected:
    virtual void resized() {}
    bool covers(Point point) const override { return localBounds().contains(point); }

private:
    Size _size;
};

} // namespace kordane
