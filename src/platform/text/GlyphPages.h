#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <freetype/freetype.h>

#include "platform/display/Texture.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphCutter.h"

namespace kordane {

/// The glyphs cut so far, at the sizes in use, packed shelf by shelf onto pages of a texture. Beyond a number of pages,
/// the page whose glyphs were asked for least lately goes, with a new `PageRound`; it lives on until the texts that
/// show it stamp themselves again.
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
    struct Page {
        std::shared_ptr<TexturePage> page;
        uint64_t lastAsked;
        std::vector<Key> keys; ///< of the glyphs on it
    };

    /// The last is being filled.
    std::vector<Page> _pages;
    /// Counts the glyphs asked for, as the clock of when a page was asked for last.
    uint64_t _asked = 0;
    Shelf _shelf;
};

} // namespace kordane
