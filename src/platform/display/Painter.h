#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace kordane {

struct Vertex {
    float x;
    float y;
    std::array<uint8_t, 4> rgba;
    float u;
    float v;
};

/// A frame, ready for the graphics card: four vertices to a quad, in runs that share a texture.
struct DrawList {
    struct Batch {
        std::shared_ptr<TexturePage> page; ///< none for plain colour
        Rect clip;
        bool opaque = false;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Turns what nodes draw, in their own coordinates, into a `DrawList` in the window's pixels.
class Painter {
public:
    /// What a node inherits from its parent.
    struct State {
        Matrix matrix;
        Rect clip;
        double alpha = 1;
        bool opaque = false;
    };

    /// `pixelScale` is the number of pixels to a unit of the stage being drawn.
    Painter(DrawList& list, const State& start, double pixelScale) : state(start), _list(list), _scale(pixelScale) {}

    State state;

    double pixelScale() const { return _scale; }

    void fill(const Rect& area, Color color);
    void draw(const std::shared_ptr<TexturePage>& page, const Rect& pixels, const Rect& area, Color tint);

    /// Draws again what another painter has recorded at the same pixel scale.
    void replay(const DrawList& recording);

private:
    void extendBatch(const std::shared_ptr<TexturePage>& page, bool opaque, size_t vertexCount);

    DrawList& _list;
    double _scale;
};

} // namespace kordane
