#include "platform/text/GlyphPages.h"

#include <algorithm>
#include <utility>

#include "platform/text/FaceHandle.h"

namespace kordane {
namespace {

constexpr int GLYPH_PAGE_WIDTH = 1024;
constexpr int GLYPH_PAGE_HEIGHT = 512;
/// After this many pages the cache starts afresh.
constexpr int MOST_GLYPH_PAGES = 8;

} // namespace

Fonts::Glyph GlyphPages::glyph(FT_Face face, uint32_t index, double pixelSize, bool outlined) {
    const Key key{face, index, fixed(pixelSize), outlined};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    std::optional<GlyphCutter::Cut> cut = _cutter.cut(face, index, pixelSize, outlined);
    Fonts::Glyph made = cut ? store(std::move(*cut)) : Fonts::Glyph{};
    return _glyphs[key] = std::move(made);
}

/// Glyphs fill a page shelf by shelf.
Fonts::Glyph GlyphPages::store(GlyphCutter::Cut cut) {
    constexpr int MARGIN = GlyphCutter::MARGIN;
    Bitmap& cell = cut.cell;
    if (cell.width <= 2 * MARGIN || std::max(cell.width, cell.height) > GLYPH_PAGE_HEIGHT) return {};

    if (_shelf.x + cell.width > GLYPH_PAGE_WIDTH) _shelf = {0, _shelf.y + _shelf.height, 0};
    if (!_page || _shelf.y + cell.height > GLYPH_PAGE_HEIGHT) {
        if (_pagesMade++ % MOST_GLYPH_PAGES == 0) {
            _glyphs.clear();
            // The texts that still show the old pages stamp themselves again, so that those pages can go.
            if (_page) PageRound::next();
        }
        _page = std::make_shared<TexturePage>(GLYPH_PAGE_WIDTH, GLYPH_PAGE_HEIGHT);
        _shelf = {};
    }

    // The inner pixel of the margin is drawn too, so that a glyph between pixels keeps its soft edge.
    const Rect pixels{_shelf.x + 1.0, _shelf.y + 1.0, cell.width - 2.0, cell.height - 2.0};
    const Shelf place = std::exchange(_shelf, {_shelf.x + cell.width, _shelf.y, std::max(_shelf.height, cell.height)});
    _page->paste(place.x, place.y, std::move(cell));
    return {_page, pixels, {cut.corner.x - 1.0, -cut.corner.y - 1.0}, cut.coloured};
}

} // namespace kordane
