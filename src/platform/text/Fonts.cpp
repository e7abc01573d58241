#include "platform/text/Fonts.h"

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include "platform/core/Log.h"

namespace kordane {
namespace {

/// By `Typeface`.
constexpr std::array FONT_PATTERNS{"Noto Sans CJK SC:regular", "Noto Sans CJK SC:bold", "LXGW WenKai:bold"};
constexpr std::array TITLE_FONT_NAMES{"TSYT", "Fengyun", "JutsuFont"};

constexpr int GLYPH_PAGE_SIDE = 1024;
/// After this many pages the cache starts afresh; a page lives on for as long as a text still shows it.
constexpr int MOST_GLYPH_PAGES = 3;
constexpr int GLYPH_GAP = 2;
constexpr double OUTLINE_PER_SIZE = 0.07;

template <auto Free>
struct FreedBy {
    void operator()(auto* done) const { Free(done); }
};

template <class Pointer, auto Free>
using CHandle = std::unique_ptr<std::remove_pointer_t<Pointer>, FreedBy<Free>>;

FT_F26Dot6 fixed(double pixels) {
    return std::lround(pixels * 64);
}

} // namespace

struct Fonts::Library {
    using Face = CHandle<FT_Face, FT_Done_Face>;
    using Key = std::tuple<Typeface, char32_t, FT_F26Dot6, bool>;

    Library() {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        freetype.reset(made);
        const CHandle<FcConfig*, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        for (size_t i = 0; i < faces.size(); ++i) faces[i] = open(config.get(), FONT_PATTERNS[i]);
    }

    Face open(FcConfig* config, const char* wanted) const {
        using Pattern = CHandle<FcPattern*, FcPatternDestroy>;
        const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted)));
        FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        const Pattern match(FcFontMatch(config, pattern.get(), &result));

        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            FT_New_Face(freetype.get(), reinterpret_cast<const char*>(file), index, &face);
        }
        if (!face) reportProblem("no font is installed for {}", wanted);
        return Face(face);
    }

    /// The body face stands in for characters that another lacks.
    FT_Face faceWith(Typeface wanted, char32_t character) const {
        FT_Face face = faces[static_cast<size_t>(wanted)].get();
        return face && FT_Get_Char_Index(face, character) != 0 ? face : faces.front().get();
    }

    Glyph cut(FT_Face face, char32_t character, double pixelSize, bool outlined) {
        FT_Glyph shape = nullptr;
        if (!face || FT_Set_Char_Size(face, 0, fixed(pixelSize), 72, 72) != 0 ||
            FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            return {};
        }
        if (FT_Stroker stroker = nullptr; outlined && FT_Stroker_New(freetype.get(), &stroker) == 0) {
            FT_Stroker_Set(stroker, fixed(std::max(1.0, pixelSize * OUTLINE_PER_SIZE)), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        const CHandle<FT_Glyph, FT_Done_Glyph> held(shape);
        return drawn ? store(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
    }

    /// Glyphs fill a page shelf by shelf.
    Glyph store(const FT_BitmapGlyphRec& drawn) {
        const auto width = static_cast<int>(drawn.bitmap.width);
        const auto height = static_cast<int>(drawn.bitmap.rows);
        if (width == 0 || std::max(width, height) + 2 * GLYPH_GAP > GLYPH_PAGE_SIDE) return {};

        if (shelf.x + width + GLYPH_GAP > GLYPH_PAGE_SIDE) shelf = {GLYPH_GAP, shelf.y + shelf.height + GLYPH_GAP, 0};
        if (!page || shelf.y + height + GLYPH_GAP > GLYPH_PAGE_SIDE) {
            if (pagesMade++ % MOST_GLYPH_PAGES == 0) glyphs.clear();
            page = std::make_shared<TexturePage>(GLYPH_PAGE_SIDE, GLYPH_PAGE_SIDE);
            shelf = {};
        }

        const Rect pixels{1.0 * shelf.x, 1.0 * shelf.y, 1.0 * width, 1.0 * height};
        Bitmap& target = page->edit(pixels);
        for (int row = 0; row < height; ++row) {
            const uint8_t* coverage = drawn.bitmap.buffer + ptrdiff_t{row} * drawn.bitmap.pitch;
            uint8_t* pixel = target.at(shelf.x, shelf.y + row);
            for (ptrdiff_t column = 0; column < width; ++column) pixel[column * 4 + 3] = coverage[column];
        }
        shelf = {shelf.x + width + GLYPH_GAP, shelf.y, std::max(shelf.height, height)};
        // With a clear pixel all round, so that a glyph drawn between pixels keeps its soft edge.
        return {page,
                {pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2},
                {drawn.left - 1.0, -drawn.top - 1.0}};
    }

    CHandle<FT_Library, FT_Done_FreeType> freetype;
    std::array<Face, FONT_PATTERNS.size()> faces;
    std::array<std::unordered_map<char32_t, double>, FONT_PATTERNS.size()> advances;
    std::map<Key, Glyph> glyphs;
    std::shared_ptr<TexturePage> page;
    int pagesMade = 0;
    struct Shelf {
        int x = GLYPH_GAP;
        int y = GLYPH_GAP;
        int height = 0;
    } shelf;
};

Typeface typefaceFor(std::string_view fontName, bool bold) {
    if (std::ranges::find(TITLE_FONT_NAMES, fontName) != TITLE_FONT_NAMES.end()) return Typeface::Title;
    return bold ? Typeface::BodyBold : Typeface::Body;
}

Fonts::Fonts() : _library(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

double Fonts::advance(Typeface face, char32_t character) {
    const auto [entry, isNew] = _library->advances[static_cast<size_t>(face)].try_emplace(character, 0);
    if (FT_Face font = isNew ? _library->faceWith(face, character) : nullptr) {
        FT_Fixed units = 0;
        FT_Get_Advance(font, FT_Get_Char_Index(font, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<double>(units) / font->units_per_EM;
    }
    return entry->second;
}

Fonts::Glyph Fonts::glyph(Typeface face, char32_t character, double pixelSize, bool outlined) {
    const Library::Key key{face, character, fixed(pixelSize), outlined};
    if (const auto found = _library->glyphs.find(key); found != _library->glyphs.end()) return found->second;
    Glyph made = _library->cut(_library->faceWith(face, character), character, pixelSize, outlined);
    return _library->glyphs[key] = std::move(made);
}

} // namespace kordane
