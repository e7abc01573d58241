#include "platform/text/Fonts.h"

#include <array>
#include <fstream>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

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

constexpr int GLYPH_PAGE_WIDTH = 1024;
constexpr int GLYPH_PAGE_HEIGHT = 512;
/// After this many pages the cache starts afresh; a page lives on for as long as a text still shows it.
constexpr int MOST_GLYPH_PAGES = 8;
constexpr int GLYPH_MARGIN = 2;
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

/// Reads a font piece by piece. FreeType itself would map the file, and the few hundred glyphs that the game uses lie
/// so far apart in it that most of its 20 MB would end up resident.
FT_Face openFace(FT_Library freetype, const char* path, int index) {
    struct FontFile {
        FT_StreamRec stream{};
        std::ifstream bytes;
    };
    auto file = std::make_unique<FontFile>();
    file->bytes.open(path, std::ios::binary | std::ios::ate);
    if (!file->bytes) return nullptr;

    FT_StreamRec& stream = file->stream;
    stream.size = static_cast<unsigned long>(file->bytes.tellg());
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* into, unsigned long count) {
        std::ifstream& bytes = static_cast<FontFile*>(from->descriptor.pointer)->bytes;
        if (count == 0) return 0UL;
        bytes.clear();
        bytes.seekg(static_cast<std::streamoff>(offset))
            .read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
        return static_cast<unsigned long>(bytes.gcount());
    };
    // FreeType closes the stream with the face, and also when it cannot open one.
    stream.close = [](FT_Stream done) { delete static_cast<FontFile*>(done->descriptor.pointer); };
    stream.descriptor.pointer = file.release();

    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = &stream;
    FT_Face face = nullptr;
    FT_Open_Face(freetype, &source, index, &face);
    return face;
}

/// A glyph in white inside a clear margin. That is white too, so filtering never darkens the glyph's rim.
Bitmap cellOf(const FT_Bitmap& glyph) {
    const auto width = static_cast<int>(glyph.width);
    const auto height = static_cast<int>(glyph.rows);
    Bitmap cell{width + 2 * GLYPH_MARGIN, height + 2 * GLYPH_MARGIN, {}};
    cell.pixels.resize(static_cast<size_t>(cell.width) * static_cast<size_t>(cell.height) * 4, 0xFF);
    for (int y = -GLYPH_MARGIN; y < height + GLYPH_MARGIN; ++y) {
        uint8_t* pixel = cell.at(0, y + GLYPH_MARGIN);
        for (int x = -GLYPH_MARGIN; x < width + GLYPH_MARGIN; ++x, pixel += 4) {
            pixel[3] = x >= 0 && x < width && y >= 0 && y < height ? glyph.buffer[y * glyph.pitch + x] : 0;
        }
    }
    return cell;
}

} // namespace

struct Fonts::Library {
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };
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
            face = openFace(freetype.get(), reinterpret_cast<const char*>(file), index);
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
        Bitmap cell = cellOf(drawn.bitmap);
        if (drawn.bitmap.width == 0 || std::max(cell.width, cell.height) > GLYPH_PAGE_HEIGHT) return {};

        if (shelf.x + cell.width > GLYPH_PAGE_WIDTH) shelf = {0, shelf.y + shelf.height, 0};
        if (!page || shelf.y + cell.height > GLYPH_PAGE_HEIGHT) {
            if (pagesMade++ % MOST_GLYPH_PAGES == 0) glyphs.clear();
            page = std::make_shared<TexturePage>(GLYPH_PAGE_WIDTH, GLYPH_PAGE_HEIGHT);
            shelf = {};
        }

        // The inner pixel of the margin is drawn too, so that a glyph between pixels keeps its soft edge.
        const Rect pixels{shelf.x + 1.0, shelf.y + 1.0, cell.width - 2.0, cell.height - 2.0};
        const Shelf place = std::exchange(shelf, {shelf.x + cell.width, shelf.y, std::max(shelf.height, cell.height)});
        page->paste(place.x, place.y, std::move(cell));
        return {page, pixels, {drawn.left - 1.0, -drawn.top - 1.0}};
    }

    CHandle<FT_Library, FT_Done_FreeType> freetype;
    std::array<Face, FONT_PATTERNS.size()> faces;
    std::array<std::unordered_map<char32_t, double>, FONT_PATTERNS.size()> advances;
    std::map<Key, Glyph> glyphs;
    std::shared_ptr<TexturePage> page;
    int pagesMade = 0;
    Shelf shelf;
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
