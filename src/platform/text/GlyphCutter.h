#pragma once

#include <cstdint>
#include <optional>

#include <freetype/freetype.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace kordane {

/// Draws one glyph of a face at a size into pixels of its own, ready to be pasted onto a glyph page: a shape in grey,
/// grown by an outline if wanted, or a colour picture scaled to the size.
class GlyphCutter {
public:
    /// The clear margin around every glyph's pixels.
    static constexpr int MARGIN = 2;

    /// A glyph's pixels inside the margin, and where their top-left corner lies from the pen on the baseline, upwards.
    struct Cut {
        Bitmap cell;
        Point corner;
        bool coloured = false;
    };

    /// Strokes outlines with `freetype`, which must outlive the cutter.
    explicit GlyphCutter(FT_Library freetype) : _freetype(freetype) {}

    /// None when the face cannot draw the glyph.
    std::optional<Cut> cut(FT_Face face, uint32_t index, double pixelSize, bool outlined) const;

private:
    static std::optional<Cut> cutPicture(FT_Face face, uint32_t index, double pixelSize, bool outlined);

    FT_Library _freetype;
};

} // namespace kordane
