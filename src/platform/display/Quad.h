/*
 * Fills its local bounds with one colour; translucency comes from the node's alpha, as the painter
 * ignores color's top byte.
 */
#pragma once

#include "platform/display/Box.h"
#include "platform/display/Painter.h"

namespace kordane {

/// A rectangle of one colour.
class Quad : public Box {
public:
    Quad(double quadWidth, double quadHeight, Color fill = BLACK) : Box(quadWidth, quadHeight), color(fill) {}

    Color color;

protected:
    void draw(Painter& painter) override { painter.fill(localBounds(), color); }
};

} // namespace kordane
