#include "platform/text/TextShaper.h"

#include <algorithm>
#include <optional>

#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb-ot.h>

#include "platform/text/FaceFinder.h"

namespace kordane {
namespace {

/// After this many signs of emoji shaped, their list starts afresh.
constexpr size_t MOST_PICTURE_SIGNS = 4096;

} // namespace

TextShaper::TextShaper(FaceFinder& faces) : _faces(faces) {}

TextShaper::~TextShaper() = default;

Fonts::Shaped TextShaper::shape(Typeface face, std::u32string_view text) {
    const std::vector<bool> signStarts = _signs.starts(text);
    Fonts::Shaped shaped{{}, signStarts};
    // Signs that one face draws are shaped together, so that each of its glyphs sees its neighbours.
    size_t runStart = 0;
    FT_Face runFace = nullptr;
    const auto endRun = [&](size_t end) {
        if (runFace) shapeRun(runFace, text, runStart, end, signStarts, shaped);
        runFace = nullptr;
    };
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = begin + 1;
        while (end < text.size() && !signStarts[end]) ++end;
        const std::optional<FT_Face> drawing = _faces.faceForSign(face, text.substr(begin, end - begin));
        if (drawing && *drawing && *drawing == runFace) continue;
        endRun(begin);
        if (!drawing) continue;
        if (*drawing && isPictureFont(*drawing)) {
            shapePicture(*drawing, text, begin, end, shaped);
            continue;
        }
        if (!*drawing) {
            placeholderAt(face, begin, shaped);
            continue;
        }
        runStart = begin;
        runFace = *drawing;
    }
    endRun(text.size());
    return shaped;
}

/// The font for a face, with what shapes text in it. HarfBuzz takes a glyph's index and advance from FreeType, which
/// holds those tables already, at a size of one unit to the pixel; in a picture font, which takes no such size, it
/// reads them itself. FreeType reads an advance from the file each time, so each is asked for once.
Fonts::Font TextShaper::fontOf(FT_Face face) {
    const auto [entry, isNew] = _fontIds.try_emplace(face, 0);
    if (isNew) {
        entry->second = static_cast<Fonts::Font>(_shapers.size());
        hb_font_t* reader = hb_ft_font_create_referenced(face);
        const auto units = static_cast<int>(hb_face_get_upem(hb_font_get_face(reader)));
        const bool picture = isPictureFont(face);
        if (picture) hb_ot_font_set_funcs(reader);
        const int scale = picture ? units : units * 64;
        hb_font_set_scale(reader, scale, scale);
        auto asked = std::make_unique<std::unordered_map<uint32_t, hb_position_t>>();
        hb_font_t* font = hb_font_create_sub_font(reader);
        hb_font_destroy(reader);
        hb_font_set_funcs(font, _advanceFuncs.get(), asked.get(), nullptr);
        _shapers.push_back({face, ShaperFont(font), (picture ? PICTURE_SHARE : 1.0) / scale, units, std::move(asked)});
    }
    return entry->second;
}

hb_font_funcs_t* TextShaper::keptAdvances() {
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
Fonts::Font TextShaper::readyToShape(FT_Face face) {
    const Fonts::Font font = fontOf(face);
    if (const int units = _shapers[font].units; !isPictureFont(face) && face->size->metrics.x_ppem != units) {
        FT_Set_Char_Size(face, 0, fixed(units), 72, 72);
    }
    return font;
}

/// Shapes the signs from `begin` to `end`, all drawn by one face, with the rest of the text as their context.
void TextShaper::shapeRun(FT_Face face, std::u32string_view text, size_t begin, size_t end,
                          const std::vector<bool>& signStarts, Fonts::Shaped& shaped) {
    const Fonts::Font font = readyToShape(face);
    const Shaper& shaper = _shapers[font];
    hb_buffer_t* run = _buffer.get();
    hb_buffer_clear_contents(run);
    hb_buffer_add_utf32(run, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(run, HB_DIRECTION_LTR);
    hb_buffer_set_language(run, _chinese);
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
        // What the font lacks of a sign that it draws, such as a skin tone after a sign that takes none, is left out,
        // so that the sign shows bare rather than beside an empty box.
        if (infos[g].codepoint == 0) continue;
        const hb_glyph_position_t& place = positions[g];
        shaped.glyphs.push_back({sign,
                                 font,
                                 infos[g].codepoint,
                                 {(pen - signPen + place.x_offset) * shaper.perUnit, place.y_offset * shaper.perUnit},
                                 place.x_advance * shaper.perUnit});
        pen += place.x_advance;
    }
}

/// A font of colour pictures draws each sign alone, whatever stands beside it; as its list of joined emoji is long to
/// search, each sign is shaped only once.
void TextShaper::shapePicture(FT_Face face, std::u32string_view text, size_t begin, size_t end, Fonts::Shaped& shaped) {
    std::pair<FT_Face, std::u32string> key{face, text.substr(begin, end - begin)};
    auto found = _pictureSigns.find(key);
    if (found == _pictureSigns.end()) {
        if (_pictureSigns.size() >= MOST_PICTURE_SIGNS) _pictureSigns.clear();
        std::vector<bool> starts(key.second.size(), false);
        starts.front() = true;
        Fonts::Shaped alone{{}, starts};
        shapeRun(face, key.second, 0, key.second.size(), starts, alone);
        found = _pictureSigns.emplace(std::move(key), std::move(alone.glyphs)).first;
    }
    for (Fonts::Placed glyph : found->second) {
        glyph.character += begin;
        shaped.glyphs.push_back(glyph);
    }
}

/// The placeholder for a sign at `at` that no font draws.
void TextShaper::placeholderAt(Typeface wanted, size_t at, Fonts::Shaped& shaped) {
    FT_Face face = _faces.faceWith(wanted, Fonts::PLACEHOLDER);
    if (!face) return;
    const Fonts::Font font = readyToShape(face);
    const uint32_t index = FT_Get_Char_Index(face, Fonts::PLACEHOLDER);
    const double advance = hb_font_get_glyph_h_advance(_shapers[font].font.get(), index) * _shapers[font].perUnit;
    shaped.glyphs.push_back({at, font, index, {}, advance});
}

} // namespace kordane
