/*
 * Joins font lookup, glyph cutting and shaping behind one object, and measures single characters
 * itself. `shape` gives glyphs with a font number, which `glyph` turns back into a face through
 * the same shaper, so a number belongs to the `Fonts` that gave it. Advances are for size 1 and
 * are kept per typeface and character.
 */
#include "platform/text/Fonts.h"

#include <algorithm>
#include <array>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "platform/text/FaceFinder.h"
#include "platform/text/FaceHandle.h"
#include "platform/text/GlyphPages.h"
#include "platform/text/TextShaper.h"

namespace kordane {
namespace {

constexpr std::array TITLE_FONT_NAMES{"TSYT", "Fengyun", "JutsuFont"};

/// How far the pen moves for a character of size 1 in a face that has it.
double advanceOf(FT_Face face, char32_t character) {
    if (isPictureFont(face)) {
        // This also changes the face's current size. With a fixed size of 109 pixels and an
        // advance of 136, the result is 136 * 0.85 / 109, about 1.06.
        const double scale = selectPictures(face, 1);
        if (FT_Load_Char(face, character, FT_LOAD_COLOR) != 0) return 0;
        return static_cast<double>(face->glyph->metrics.horiAdvance) / 64 * scale;
    }
    FT_Fixed units = 0;
    // Unscaled advances come in font units: 500 at 1000 units per em give 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<double>(units) / face->units_per_EM;
}

} // namespace

bool isInvisible(char32_t c) {
    // Both ends of a range belong to it. `FaceFinder` relies on U+0000 and U+FE0F being covered.
    constexpr std::array<std::pair<char32_t, char32_t>, 17> INVISIBLE{{
        {0x0000, 0x001F},
        {0x007F, 0x009F},
        {0x00AD, 0x00AD},
        {0x034F, 0x034F},
        {0x061C, 0x061C},
        {0x115F, 0x1160},
        {0x180B, 0x180F},
        {0x200B, 0x200F},
        {0x202A, 0x202E},
        {0x2060, 0x206F},
        {0x3164, 0x3164},
        {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},
        {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    }};
    return std::ranges::any_of(INVISIBLE, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

Typeface typefaceFor(std::string_view fontName, bool bold) {
    if (std::ranges::find(TITLE_FONT_NAMES, fontName) != TITLE_FONT_NAMES.end()) return Typeface::Title;
    return bold ? Typeface::BodyBold : Typeface::Body;
}

// Members are made in the order of their declaration, so `_faces` exists when the other two take
// from it.
Fonts::Fonts()
    : _faces(std::make_unique<FaceFinder>()),
      _pages(std::make_unique<GlyphPages>(_faces->freetype())),
      _shaper(std::make_unique<TextShaper>(*_faces)) {}

Fonts::~Fonts() = default;

double Fonts::advance(Typeface face, char32_t character) {
    const auto [entry, isNew] = _advances[static_cast<size_t>(face)].try_emplace(character, 0);
    // An invisible character, or one that no font has, keeps the 0 it was entered with. The
    // invisible one never sets off a font search.
    if (FT_Face font = isNew && !isInvisible(character) ? _faces->faceWith(face, character) : nullptr) {
        entry->second = advanceOf(font, character);
    }
    return entry->second;
}

Fonts::Shaped Fonts::shape(Typeface face, std::u32string_view text) {
    return _shaper->shape(face, text);
}

Fonts::Glyph Fonts::glyph(Font font, uint32_t index, double pixelSize, bool outlined) {
    FT_Face face = _shaper->faceOf(font);
    return face ? _pages->glyph(face, index, pixelSize, outlined) : Glyph{};
}

size_t Fonts::fallbacksOpen() const {
    return _faces->fallbacksOpen();
}

} // namespace kordane
