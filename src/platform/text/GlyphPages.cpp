#include "platform/text/GlyphPages.h"

#include <algorithm>
#include <utility>

#include "platform/text/FaceHandle.h"

namespace kordane {
namespace {

constexpr int GLYPH_PAGE_WIDTH = 1024;
constexpr int GLYPH_PAGE_HEIGHT = 512;
/// Beyond this many pages, the page whose glyphs were asked for least lately goes.
constexpr size_t MOST_GLYPH_PAGES = 8;

} // namespace

Fonts::Glyph GlyphPages::glyph(FT_Face face, uint32_t index, double pixelSize, bool outlined) {
    const Key key{face, index, fixed(pixelSize), outlined};
    ++_asked;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        for (Page& page : _pages) {
            if (page.page == found->second.page) page.lastAsked = _asked;
        }
        return found->second;
    }
    std::optional<GlyphCutter::Cut> cut = _cutter.cut(face, index, pixelSize, outlined);
    Fonts::Glyph made = cut ? store(std::move(*cut)) : Fonts::Glyph{};
    if (made.page) {
        _pages.back().keys.push_back(key);
        _pages.back().lastAsked = _asked;
    }
    return _glyphs[key] = std::move(made);
}

/// Glyphs fill a page shelf by shelf.
Fonts::Glyph GlyphPages::store(GlyphCutter::Cut cut) {
    constexpr int MARGIN = GlyphCutter::MARGIN;
    Bitmap& cell = cut.cell;
    if (cell.width <= 2 * MARGIN || std::max(cell.width, cell.height) > GLYPH_PAGE_HEIGHT) return {};

    if (_shelf.x + cell.width > GLYPH_PAGE_WIDTH) _shelf = {0, _shelf.y + _shelf.height, 0};
    if (_pages.empty() || _shelf.y + cell.height > GLYPH_PAGE_HEIGHT) {
        if (_pages.size() == MOST_GLYPH_PAGES) {
            // Its glyphs are cut again when next asked for; the texts that still show it stamp themselves again, so
            // that it can go.
            const auto oldest = std::ranges::min_element(_pages, {}, &Page::lastAsked);
            for (const Key& key : oldest->keys) _glyphs.erase(key);
            _pages.erase(oldest);
            PageRound::next();
        }
        _pages.push_back({std::make_shared<TexturePage>(GLYPH_PAGE_WIDTH, GLYPH_PAGE_HEIGHT), _asked, {}});
        _shelf = {};
    }
    const std::shared_ptr<TexturePage>& page = _pages.back().page;

    // The inner pixel of the margin is drawn too, so that a glyph between pixels keeps its soft edge.
    const Rect pixels{_shelf.x + 1.0, _shelf.y + 1.0, cell.width - 2.0, cell.height - 2.0};
    const Shelf place = std::exchange(_shelf, {_shelf.x + cell.width, _shelf.y, std::max(_shelf.height, cell.height)});
    page->paste(place.x, place.y, std::move(cell));
    return {page, pixels, {cut.corner.x - 1.0, -cut.corner.y - 1.0}, cut.coloured};
}

} // namespace kordane
