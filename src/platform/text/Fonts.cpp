#include "platform/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>
#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb-ot.h>
#include <harfbuzz/hb.h>

#include "platform/core/Log.h"
#include "platform/text/Signs.h"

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
/// After this many signs of emoji shaped, their list starts afresh.
constexpr size_t MOST_PICTURE_SIGNS = 4096;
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
    using Key = std::tuple<FT_Face, uint32_t, FT_F26Dot6, bool>;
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

    /// The face that draws a sign: for a single character as `faceWith`; for several, the first of the wanted face, the
    /// body face and the fallbacks of its characters that has them all, else the one that has its first. A sign that
    /// asks to be a picture tries the colour font for its first character before those. None is needed for a sign that
    /// is never seen.
    std::optional<FT_Face> faceForSign(Typeface wanted, std::u32string_view sign) {
        constexpr char32_t AS_PICTURE = 0xFE0F;
        char32_t first = 0;
        bool several = false;
        for (const char32_t c : sign) {
            if (isInvisible(c)) continue;
            several = first != 0;
            if (first == 0) first = c;
        }
        if (first == 0) return std::nullopt;
        const bool asPicture = sign.find(AS_PICTURE) != std::u32string_view::npos;
        if (!several && !asPicture) return faceWith(wanted, first);

        const auto drawsAll = [sign](FT_Face face) {
            return face && std::ranges::all_of(sign, [face](char32_t c) { return isInvisible(c) || has(face, c); });
        };
        if (asPicture) {
            if (FT_Face picture = fallbackFor(first); picture && FT_HAS_COLOR(picture) && drawsAll(picture)) {
                return picture;
            }
        }
        for (FT_Face face : {faces[static_cast<size_t>(wanted)].get(), faces.front().get()}) {
            if (drawsAll(face)) return face;
        }
        for (const char32_t c : sign) {
            if (FT_Face face = isInvisible(c) ? nullptr : fallbackFor(c); drawsAll(face)) return face;
        }
        return faceWith(wanted, first);
    }

    /// The font for a face, with what shapes text in it. HarfBuzz takes a glyph's index and advance from FreeType,
    /// which holds those tables already, at a size of one unit to the pixel; in a picture font, which takes no such
    /// size, it reads them itself. FreeType reads an advance from the file each time, so each is asked for once.
    Font fontOf(FT_Face face) {
        const auto [entry, isNew] = fontIds.try_emplace(face, 0);
        if (isNew) {
            entry->second = static_cast<Font>(shapers.size());
            hb_font_t* reader = hb_ft_font_create_referenced(face);
            const auto units = static_cast<int>(hb_face_get_upem(hb_font_get_face(reader)));
            const bool picture = isPictureFont(face);
            if (picture) hb_ot_font_set_funcs(reader);
            const int scale = picture ? units : units * 64;
            hb_font_set_scale(reader, scale, scale);
            auto asked = std::make_unique<std::unordered_map<uint32_t, hb_position_t>>();
            hb_font_t* font = hb_font_create_sub_font(reader);
            hb_font_destroy(reader);
            hb_font_set_funcs(font, advanceFuncs.get(), asked.get(), nullptr);
            shapers.push_back(
                {face, ShaperFont(font), (picture ? PICTURE_SHARE : 1.0) / scale, units, std::move(asked)});
        }
        return entry->second;
    }

    static hb_font_funcs_t* keptAdvances() {
        hb_font_funcs_t* funcs = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(
            funcs,
            [](hb_font_t* font, void* kept, hb_codepoint_t glyph, void*) {
                auto& asked = *static_cast<std::unordered_map<uint32_t, hb_position_t>*>(kept);
                const auto [entry, isNew] = asked.try_emplace(glyph, 0);
                if (isNew) entry->second = hb_font_get_glyph_h_advance(hb_font_get_parent(font), glyph);
                return entry->second;
            },
            nullptr, nullptr);
        hb_font_funcs_make_immutable(funcs);
        return funcs;
    }

    /// The font for a face, at the size that it is shaped at, which cutting a glyph changes.
    Font readyToShape(FT_Face face) {
        const Font font = fontOf(face);
        if (const int units = shapers[font].units; !isPictureFont(face) && face->size->metrics.x_ppem != units) {
            FT_Set_Char_Size(face, 0, fixed(units), 72, 72);
        }
        return font;
    }

    /// Shapes the signs from `begin` to `end`, all drawn by one face, with the rest of the text as their context.
    void shapeRun(FT_Face face, std::u32string_view text, size_t begin, size_t end, const std::vector<bool>& signStarts,
                  Shaped& shaped) {
        const Font font = readyToShape(face);
        const Shaper& shaper = shapers[font];
        hb_buffer_t* run = buffer.get();
        hb_buffer_clear_contents(run);
        hb_buffer_add_utf32(run, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                            static_cast<unsigned>(begin), static_cast<int>(end - begin));
        hb_buffer_set_direction(run, HB_DIRECTION_LTR);
        hb_buffer_set_language(run, chinese);
        hb_buffer_guess_segment_properties(run);
        hb_shape(shaper.font.get(), run, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(run, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(run, nullptr);
        // A line may begin only where a glyph does, as a ligature may join signs.
        for (size_t i = begin + 1; i < end; ++i) shaped.startsSign[i] = false;
        size_t sign = begin;
        double pen = 0;
        double signPen = 0;
        for (unsigned g = 0; g < count; ++g) {
            size_t at = std::clamp<size_t>(infos[g].cluster, begin, end - 1);
            while (at > begin && !signStarts[at]) --at;
            if (at != sign) {
                sign = at;
                signPen = pen;
                shaped.startsSign[at] = true;
            }
            // What the font lacks of a sign that it draws, such as a skin tone after a sign that takes none, is left
            // out, so that the sign shows bare rather than beside an empty box.
            if (infos[g].codepoint == 0) continue;
            const hb_glyph_position_t& place = positions[g];
            shaped.glyphs.push_back(
                {sign,
                 font,
                 infos[g].codepoint,
                 {(pen - signPen + place.x_offset) * shaper.perUnit, place.y_offset * shaper.perUnit},
                 place.x_advance * shaper.perUnit});
            pen += place.x_advance;
        }
    }

    /// A font of colour pictures draws each sign alone, whatever stands beside it; as its list of joined emoji is long
    /// to search, each sign is shaped only once.
    void shapePicture(FT_Face face, std::u32string_view text, size_t begin, size_t end, Shaped& shaped) {
        std::pair<FT_Face, std::u32string> key{face, text.substr(begin, end - begin)};
        auto found = pictureSigns.find(key);
        if (found == pictureSigns.end()) {
            if (pictureSigns.size() >= MOST_PICTURE_SIGNS) pictureSigns.clear();
            std::vector<bool> starts(key.second.size(), false);
            starts.front() = true;
            Shaped alone{{}, starts};
            shapeRun(face, key.second, 0, key.second.size(), starts, alone);
            found = pictureSigns.emplace(std::move(key), std::move(alone.glyphs)).first;
        }
        for (Placed glyph : found->second) {
            glyph.character += begin;
            shaped.glyphs.push_back(glyph);
        }
    }

    /// The placeholder for a sign at `at` that no font draws.
    void placeholderAt(Typeface wanted, size_t at, Shaped& shaped) {
        FT_Face face = faceWith(wanted, PLACEHOLDER);
        if (!face) return;
        const Font font = readyToShape(face);
        const uint32_t index = FT_Get_Char_Index(face, PLACEHOLDER);
        const double advance = hb_font_get_glyph_h_advance(shapers[font].font.get(), index) * shapers[font].perUnit;
        shaped.glyphs.push_back({at, font, index, {}, advance});
    }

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

    Glyph cut(FT_Face face, uint32_t index, double pixelSize, bool outlined) {
        if (!face) return {};
        if (isPictureFont(face)) return cutPicture(face, index, pixelSize, outlined);

        FT_Glyph shape = nullptr;
        if (FT_Set_Char_Size(face, 0, fixed(pixelSize), 72, 72) != 0 ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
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
    Glyph cutPicture(FT_Face face, uint32_t index, double pixelSize, bool outlined) {
        const double scale = selectPictures(face, pixelSize);
        if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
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

    using ShaperFont = CHandle<hb_font_t*, hb_font_destroy>;
    struct Shaper {
        FT_Face face;
        ShaperFont font;
        double perUnit; ///< the size-1 length of one of the font's units
        int units;      ///< to its size
        std::unique_ptr<std::unordered_map<uint32_t, hb_position_t>> advances;
    };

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

    // What shapes text: it holds on to the faces, so it goes first.
    SignBreaker signs;
    CHandle<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
    CHandle<hb_font_funcs_t*, hb_font_funcs_destroy> advanceFuncs{keptAdvances()};
    hb_language_t chinese = hb_language_from_string("zh-Hans", -1);
    std::vector<Shaper> shapers;
    std::unordered_map<FT_Face, Font> fontIds;
    std::map<std::pair<FT_Face, std::u32string>, std::vector<Placed>> pictureSigns;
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

double Fonts::advance(Typeface face, char32_t character) {
    const auto [entry, isNew] = _library->advances[static_cast<size_t>(face)].try_emplace(character, 0);
    if (FT_Face font = isNew && !isInvisible(character) ? _library->faceWith(face, character) : nullptr) {
        entry->second = _library->advanceOf(font, character);
    }
    return entry->second;
}

Fonts::Shaped Fonts::shape(Typeface face, std::u32string_view text) {
    Library& library = *_library;
    const std::vector<bool> signStarts = library.signs.starts(text);
    Shaped shaped{{}, signStarts};
    // Signs that one face draws are shaped together, so that each of its glyphs sees its neighbours.
    size_t runStart = 0;
    FT_Face runFace = nullptr;
    const auto endRun = [&](size_t end) {
        if (runFace) library.shapeRun(runFace, text, runStart, end, signStarts, shaped);
        runFace = nullptr;
    };
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = begin + 1;
        while (end < text.size() && !signStarts[end]) ++end;
        const std::optional<FT_Face> drawing = library.faceForSign(face, text.substr(begin, end - begin));
        if (drawing && *drawing && *drawing == runFace) continue;
        endRun(begin);
        if (!drawing) continue;
        if (*drawing && Library::isPictureFont(*drawing)) {
            library.shapePicture(*drawing, text, begin, end, shaped);
            continue;
        }
        if (!*drawing) {
            library.placeholderAt(face, begin, shaped);
            continue;
        }
        runStart = begin;
        runFace = *drawing;
    }
    endRun(text.size());
    return shaped;
}

Fonts::Glyph Fonts::glyph(Font font, uint32_t index, double pixelSize, bool outlined) {
    if (font >= _library->shapers.size()) return {};
    FT_Face face = _library->shapers[font].face;
    const Library::Key key{face, index, fixed(pixelSize), outlined};
    if (const auto found = _library->glyphs.find(key); found != _library->glyphs.end()) return found->second;
    Glyph made = _library->cut(face, index, pixelSize, outlined);
    return _library->glyphs[key] = std::move(made);
}

size_t Fonts::fallbacksOpen() const {
    return static_cast<size_t>(
        std::ranges::count_if(_library->fallbackFaces, [](const auto& entry) { return entry.second != nullptr; }));
}

} // namespace kordane
