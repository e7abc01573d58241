#include "platform/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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
/// A colour picture is drawn this much smaller than its font's size, so that it stands as tall as an ideograph...
constexpr double PICTURE_SHARE = 0.85;
/// ...with its middle this far above the baseline, in sizes, where the middle of an ideograph lies.
constexpr double IDEOGRAPH_MIDDLE = 0.38;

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

/// A glyph inside a clear margin. A grey glyph is white with its coverage as opacity, and its margin is white too, so
/// that filtering never darkens the glyph's rim; `rgba` gives the pixels of a coloured one.
Bitmap cellOf(int width, int height, const std::function<uint32_t(int x, int y)>& rgba) {
    Bitmap cell{width + 2 * GLYPH_MARGIN, height + 2 * GLYPH_MARGIN, {}};
    cell.pixels.resize(static_cast<size_t>(cell.width) * static_cast<size_t>(cell.height) * 4, 0xFF);
    for (int y = -GLYPH_MARGIN; y < height + GLYPH_MARGIN; ++y) {
        uint8_t* pixel = cell.at(0, y + GLYPH_MARGIN);
        for (int x = -GLYPH_MARGIN; x < width + GLYPH_MARGIN; ++x, pixel += 4) {
            const uint32_t value = x >= 0 && x < width && y >= 0 && y < height ? rgba(x, y) : 0xFFFFFF00;
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = (value >> (24 - 8 * channel)) & 0xFF;
        }
    }
    return cell;
}

Bitmap cellOf(const FT_Bitmap& glyph) {
    return cellOf(static_cast<int>(glyph.width), static_cast<int>(glyph.rows),
                  [&](int x, int y) { return 0xFFFFFF00U | glyph.buffer[y * glyph.pitch + x]; });
}

/// Pixels of a colour glyph, straight rather than premultiplied, four bytes each in the order red, green, blue, alpha.
struct ColourImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

/// Shrinks or grows a premultiplied blue-green-red-alpha bitmap by `scale`, each new pixel the average of the area that
/// it covers.
ColourImage resample(const FT_Bitmap& source, double scale) {
    ColourImage image{std::max(1, static_cast<int>(std::lround(source.width * scale))),
                      std::max(1, static_cast<int>(std::lround(source.rows * scale))),
                      {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    const auto span = [scale](int to, int limit) {
        return std::pair{to / scale, std::min<double>(limit, (to + 1) / scale)};
    };
    for (int y = 0; y < image.height; ++y) {
        const auto [top, bottom] = span(y, static_cast<int>(source.rows));
        for (int x = 0; x < image.width; ++x) {
            const auto [left, right] = span(x, static_cast<int>(source.width));
            std::array<double, 4> sum{};
            double area = 0;
            for (int sy = static_cast<int>(top); sy < bottom; ++sy) {
                const double high = std::min<double>(sy + 1, bottom) - std::max<double>(sy, top);
                for (int sx = static_cast<int>(left); sx < right; ++sx) {
                    const double weight = high * (std::min<double>(sx + 1, right) - std::max<double>(sx, left));
                    const uint8_t* bgra = source.buffer + sy * source.pitch + sx * 4;
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += weight * bgra[channel];
                    area += weight;
                }
            }
            uint8_t* rgba = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            const double alpha = area > 0 ? sum[3] / area : 0;
            for (int channel = 0; channel < 3; ++channel) {
                rgba[2 - channel] =
                    alpha > 0 ? static_cast<uint8_t>(std::min(255.0, 255 * sum[channel] / sum[3])) : 0xFF;
            }
            rgba[3] = static_cast<uint8_t>(std::lround(alpha));
        }
    }
    return image;
}

/// The opacity of a picture grown by a disc of `radius` pixels on every side, as a grey glyph: each pixel takes the
/// largest opacity within the disc. The largest within each reach along a row is found first, a reach at a time.
std::function<uint32_t(int x, int y)> grown(const ColourImage& image, int radius) {
    const int width = image.width + 2 * radius;
    const int height = image.height + 2 * radius;
    // reaches[k] holds, for every pixel of the grown picture, the largest opacity within k pixels along its row.
    std::vector<std::vector<uint8_t>> reaches(static_cast<size_t>(radius) + 1,
                                              std::vector<uint8_t>(static_cast<size_t>(width) * height));
    const auto source = [&](int x, int y) -> uint8_t {
        x -= radius;
        y -= radius;
        return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.alpha(x, y) : 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) reaches[0][static_cast<size_t>(y) * width + x] = source(x, y);
    }
    for (int k = 1; k <= radius; ++k) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t at = static_cast<size_t>(y) * width + x;
                reaches[k][at] = std::max({reaches[k - 1][at], source(x - k, y), source(x + k, y)});
            }
        }
    }
    return [reaches = std::move(reaches), width, height, radius](int x, int y) {
        uint8_t most = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            if (y + dy < 0 || y + dy >= height) continue;
            const auto reach = static_cast<size_t>(std::floor(std::sqrt(radius * radius - dy * dy + 0.5)));
            most = std::max(most, reaches[reach][static_cast<size_t>(y + dy) * width + x]);
        }
        return 0xFFFFFF00U | most;
    };
}

} // namespace

struct Fonts::Library {
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };
    using Face = CHandle<FT_Face, FT_Done_Face>;
    using Key = std::tuple<FT_Face, char32_t, FT_F26Dot6, bool>;
    using Pattern = CHandle<FcPattern*, FcPatternDestroy>;

    Library() {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        freetype.reset(made);
        config.reset(FcInitLoadConfigAndFonts());
        for (size_t i = 0; i < faces.size(); ++i) faces[i] = open(FONT_PATTERNS[i]);
        // Most players never need another font; the list of them is read again for the first character that does.
        config.reset();
    }

    Face open(const char* wanted) const {
        const Pattern pattern = patternOf(wanted);
        FcResult result{};
        const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));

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

    static bool has(FT_Face face, char32_t character) { return face && FT_Get_Char_Index(face, character) != 0; }

    /// The face that draws a character, or none: the one wanted, else the body face, else another installed font.
    FT_Face faceWith(Typeface wanted, char32_t character) {
        if (FT_Face face = faces[static_cast<size_t>(wanted)].get(); has(face, character)) return face;
        if (FT_Face body = faces.front().get(); has(body, character)) return body;
        return fallbackFor(character);
    }

    FT_Face fallbackFor(char32_t character) {
        const auto [entry, isNew] = fallbacks.try_emplace(character, nullptr);
        if (isNew) entry->second = findFallback(character);
        return entry->second;
    }

    /// The first font in fontconfig's order for the body face that has the character, a colour font before any other,
    /// so that an emoji looks as it does on the player's phone.
    FT_Face findFallback(char32_t character) {
        if (!sorted) sortInstalledFonts();
        if (!sorted) return nullptr;
        for (const bool colourOnly : {true, false}) {
            for (int i = 0; i < sorted->nfont; ++i) {
                const FcPattern* font = sorted->fonts[i];
                FcCharSet* characters = nullptr;
                FcBool colour = FcFalse;
                FcPatternGetBool(font, FC_COLOR, 0, &colour);
                if ((colourOnly && !colour) || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                    !FcCharSetHasChar(characters, character)) {
                    continue;
                }
                if (FT_Face face = fallbackFace(font); has(face, character)) return face;
            }
        }
        return nullptr;
    }

    Pattern patternOf(const char* wanted) const {
        Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted)));
        FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        return pattern;
    }

    void sortInstalledFonts() {
        config.reset(FcInitLoadConfigAndFonts());
        const Pattern pattern = patternOf(FONT_PATTERNS.front());
        FcResult result{};
        sorted.reset(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
    }

    FT_Face fallbackFace(const FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const auto [entry, isNew] = fallbackFaces.try_emplace({reinterpret_cast<const char*>(file), index}, nullptr);
        if (isNew) entry->second.reset(openFace(freetype.get(), entry->first.first.c_str(), index));
        return entry->second.get();
    }

    /// A font of colour pictures at fixed sizes, which are scaled to the size wanted.
    static bool isPictureFont(FT_Face face) {
        return FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
    }

    /// Of a picture font: picks its smallest size that is not smaller than the one wanted, or else its largest, and
    /// gives the scale from that to the one wanted.
    static double selectPictures(FT_Face face, double fontSize) {
        const double pixelSize = fontSize * PICTURE_SHARE;
        int best = 0;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            const FT_Pos strike = face->available_sizes[i].y_ppem;
            const FT_Pos chosen = face->available_sizes[best].y_ppem;
            if ((strike >= fixed(pixelSize) && (chosen < fixed(pixelSize) || strike < chosen)) ||
                (chosen < fixed(pixelSize) && strike > chosen)) {
                best = i;
            }
        }
        FT_Select_Size(face, best);
        return pixelSize * 64 / static_cast<double>(face->available_sizes[best].y_ppem);
    }

    double advanceOf(FT_Face face, char32_t character) const {
        if (isPictureFont(face)) {
            const double scale = selectPictures(face, 1);
            if (FT_Load_Char(face, character, FT_LOAD_COLOR) != 0) return 0;
            return static_cast<double>(face->glyph->metrics.horiAdvance) / 64 * scale;
        }
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        return static_cast<double>(units) / face->units_per_EM;
    }

    Glyph cut(FT_Face face, char32_t character, double pixelSize, bool outlined) {
        if (!face) return {};
        if (isPictureFont(face)) return cutPicture(face, character, pixelSize, outlined);

        FT_Glyph shape = nullptr;
        if (FT_Set_Char_Size(face, 0, fixed(pixelSize), 72, 72) != 0 ||
            FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            return {};
        }
        if (FT_Stroker stroker = nullptr; outlined && FT_Stroker_New(freetype.get(), &stroker) == 0) {
            FT_Stroker_Set(stroker, fixed(outlineWidth(pixelSize)), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        const CHandle<FT_Glyph, FT_Done_Glyph> held(shape);
        if (!drawn) return {};
        const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(shape);
        return store(cellOf(bitmap.bitmap), {static_cast<double>(bitmap.left), static_cast<double>(bitmap.top)}, false);
    }

    static double outlineWidth(double pixelSize) { return std::max(1.0, pixelSize * OUTLINE_PER_SIZE); }

    /// A colour picture scaled to the size; its outline is its shape grown by the outline's width, in grey like the
    /// outline of any other glyph.
    Glyph cutPicture(FT_Face face, char32_t character, double pixelSize, bool outlined) {
        const double scale = selectPictures(face, pixelSize);
        if (FT_Load_Char(face, character, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            return {};
        }
        const ColourImage image = resample(face->glyph->bitmap, scale);
        const FT_Size_Metrics& metrics = face->size->metrics;
        const double middle = static_cast<double>(metrics.ascender + metrics.descender) / 128 * scale;
        const Point corner{face->glyph->bitmap_left * scale,
                           face->glyph->bitmap_top * scale + IDEOGRAPH_MIDDLE * pixelSize - middle};
        if (!outlined) {
            return store(cellOf(image.width, image.height,
                                [&](int x, int y) {
                                    const uint8_t* rgba = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
                                    return static_cast<uint32_t>(rgba[0]) << 24 | rgba[1] << 16 | rgba[2] << 8 |
                                           rgba[3];
                                }),
                         corner, true);
        }
        const int grow = static_cast<int>(std::ceil(outlineWidth(pixelSize)));
        return store(cellOf(image.width + 2 * grow, image.height + 2 * grow, grown(image, grow)),
                     corner + Point{-1.0 * grow, 1.0 * grow}, false);
    }

    /// Glyphs fill a page shelf by shelf. `corner` is the top-left corner of the pixels from the pen, upwards.
    Glyph store(Bitmap cell, Point corner, bool coloured) {
        if (cell.width <= 2 * GLYPH_MARGIN || std::max(cell.width, cell.height) > GLYPH_PAGE_HEIGHT) return {};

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
        return {page, pixels, {corner.x - 1.0, -corner.y - 1.0}, coloured};
    }

    CHandle<FT_Library, FT_Done_FreeType> freetype;
    CHandle<FcConfig*, FcConfigDestroy> config; ///< while fonts are being looked up
    std::array<Face, FONT_PATTERNS.size()> faces;
    std::array<std::unordered_map<char32_t, double>, FONT_PATTERNS.size()> advances;
    std::map<Key, Glyph> glyphs;
    std::shared_ptr<TexturePage> page;
    int pagesMade = 0;
    Shelf shelf;

    // Made when a character first needs a font beyond the three faces.
    CHandle<FcFontSet*, FcFontSetDestroy> sorted;
    std::map<std::pair<std::string, int>, Face> fallbackFaces;
    std::unordered_map<char32_t, FT_Face> fallbacks;
};

bool isInvisible(char32_t c) {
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

Fonts::Fonts() : _library(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

bool Fonts::draws(Typeface face, char32_t character) {
    return isInvisible(character) || _library->faceWith(face, character) != nullptr;
}

double Fonts::advance(Typeface face, char32_t character) {
    const auto [entry, isNew] = _library->advances[static_cast<size_t>(face)].try_emplace(character, 0);
    if (FT_Face font = isNew && !isInvisible(character) ? _library->faceWith(face, character) : nullptr) {
        entry->second = _library->advanceOf(font, character);
    }
    return entry->second;
}

Fonts::Glyph Fonts::glyph(Typeface face, char32_t character, double pixelSize, bool outlined) {
    FT_Face font = isInvisible(character) ? nullptr : _library->faceWith(face, character);
    if (!font) return {};
    const Library::Key key{font, character, fixed(pixelSize), outlined};
    if (const auto found = _library->glyphs.find(key); found != _library->glyphs.end()) return found->second;
    Glyph made = _library->cut(font, character, pixelSize, outlined);
    return _library->glyphs[key] = std::move(made);
}

size_t Fonts::fallbacksOpen() const {
    return static_cast<size_t>(
        std::ranges::count_if(_library->fallbackFaces, [](const auto& entry) { return entry.second != nullptr; }));
}

} // namespace kordane
