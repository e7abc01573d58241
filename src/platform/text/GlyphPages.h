#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include <freetype/freetype.h>

#include "platform/display/Texture.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphCutter.h"

namespace kordane {

/// The glyphs cut so far, at the sizes in use, packed shelf by shelf onto pages of a texture. After a number of pages
/// the cache starts afresh and begins a new `PageRound`; a page lives on until the texts that show it stamp themselves
/// again.
class GlyphPages {
public:
    /// Cuts with `freetype`, which must outlive the pages.
    explicit GlyphPages(FT_Library freetype) : _cutter(freetype) {}

    /// As `Fonts::glyph`, of a face; an empty glyph when the face cannot draw it.
    Fonts::Glyph glyph(FT_Face face, uint32_t index, double pixelSize, bool outlined);

private:
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };
    using Key = std::tuple<FT_Face, uint32_t, FT_F26Dot6, bool>;

    Fonts::Glyph store(GlyphCutter::Cut cut);

    GlyphCutter _cutter;
    std::map<Key, Fonts::Glyph> _glyphs;
    std::shared_ptr<TexturePage> _page;
    int _pagesMade = 0;
    Shelf _shelf;
};

} // namespace kordane
