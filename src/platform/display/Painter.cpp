/*
 * Turns rectangles into quads of four vertices, placed by the current state's matrix and appended
 * to the draw list. Both draw and replay announce their vertices to extendBatch before adding
 * them, because a new batch takes the list's present length as its first vertex. Only neighbouring
 * runs are joined, which keeps the drawing order.
 */
#include "platform/display/Painter.h"

#include <span>

#include "platform/display/Sheets.h"

namespace kordane {

void Painter::fill(const Rect& area, Color color) {
    draw(nullptr, {}, area, color);
}

void Painter::draw(const std::shared_ptr<TexturePage>& page, const Rect& pixels, const Rect& area, Color tint) {
    // Tested before a sheet is asked for, so a picture out of view takes no room there and is not
    // unpacked.
    if (area.empty() || state.matrix.apply(area).intersection(state.clip).empty()) return;
    if (page && page->spread()) {
        const Sheets::Placed placed = Sheets::ins().place(*page, pixels);
        if (placed.sheet) draw(placed.sheet, placed.pixels, area, tint);
        return;
    }

    // A tint of 0xFF8000 at alpha 0.5 gives 255, 128, 0, 128.
    const std::array rgba{static_cast<uint8_t>(tint >> 16), static_cast<uint8_t>(tint >> 8), static_cast<uint8_t>(tint),
                          static_cast<uint8_t>(std::lround(std::min(state.alpha, 1.0) * 255))};
    const Size sheet = page ? Size{1.0 * page->width(), 1.0 * page->height()} : Size{1, 1};
    // Anything translucent needs blending, so opaque holds only at full alpha.
    extendBatch(page, state.opaque && state.alpha >= 1, 4);
    // Clockwise from the top left; the renderer's indices split the quad into triangles by this
    // order.
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
        const Point at = state.matrix.apply(Point{area.x + corner.x * area.width, area.y + corner.y * area.height});
        _list.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), rgba,
                                  static_cast<float>((pixels.x + corner.x * pixels.width) / sheet.width),
                                  static_cast<float>((pixels.y + corner.y * pixels.height) / sheet.height)});
    }
}

void Painter::replay(const DrawList& recording) {
    // Recorded vertices are already in pixels. At scale 2, a point at 10 units was stored as 20
    // and is halved here before the current matrix applies.
    const Matrix matrix = state.matrix * Matrix::scaling(1 / _scale);
    for (const DrawList::Batch& batch : recording.batches) {
        extendBatch(batch.page, (batch.opaque || state.opaque) && state.alpha >= 1, batch.vertexCount);
        // A copy of each vertex, so the recording can be replayed again.
        for (Vertex vertex : std::span(recording.vertices).subspan(batch.firstVertex, batch.vertexCount)) {
            const Point at = matrix.apply(Point{vertex.x, vertex.y});
            vertex.x = static_cast<float>(at.x);
            vertex.y = static_cast<float>(at.y);
            vertex.rgba[3] = static_cast<uint8_t>(vertex.rgba[3] * std::min(state.alpha, 1.0));
            _list.vertices.push_back(vertex);
        }
    }
}

void Painter::extendBatch(const std::shared_ptr<TexturePage>& page, bool opaque, size_t vertexCount) {
    const DrawList::Batch* last = _list.batches.empty() ? nullptr : &_list.batches.back();
    if (!last || last->page != page || last->opaque != opaque || last->clip != state.clip) {
        _list.batches.push_back({page, state.clip, opaque, _list.vertices.size(), 0});
    }
    _list.batches.back().vertexCount += vertexCount;
}

} // namespace kordane
