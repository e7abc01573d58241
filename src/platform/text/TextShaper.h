#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <freetype/freetype.h>
#include <harfbuzz/hb.h>

#include "platform/text/FaceHandle.h"
#include "platform/text/Fonts.h"
#include "platform/text/Signs.h"

namespace kordane {

class FaceFinder;

/// Cuts a text into signs and shapes it with HarfBuzz, run by run of signs that one face draws, so that a sequence of
/// characters becomes the one glyph that its font has for it. It numbers the faces that it has shaped with.
class TextShaper {
public:
    /// The faces are looked up in `faces`, which must outlive the shaper.
    explicit TextShaper(FaceFinder& faces);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// As `Fonts::shape`.
    Fonts::Shaped shape(Typeface face, std::u32string_view text);

    /// The face of a font that a shaped text names, or none.
    FT_Face faceOf(Fonts::Font font) const { return font < _shapers.size() ? _shapers[font].face : nullptr; }

private:
    using ShaperFont = CHandle<hb_font_t*, hb_font_destroy>;
    struct Shaper {
        FT_Face face;
        ShaperFont font;
        double perUnit; ///< the size-1 length of one of the font's units
        int units;      ///< to its size
        std::unique_ptr<std::unordered_map<uint32_t, hb_position_t>> advances;
    };

    Fonts::Font fontOf(FT_Face face);
    static hb_font_funcs_t* keptAdvances();
    Fonts::Font readyToShape(FT_Face face);
    void shapeRun(FT_Face face, std::u32string_view text, size_t begin, size_t end, const std::vector<bool>& signStarts,
                  Fonts::Shaped& shaped);
    void shapePicture(FT_Face face, std::u32string_view text, size_t begin, size_t end, Fonts::Shaped& shaped);
    void placeholderAt(Typeface wanted, size_t at, Fonts::Shaped& shaped);

    FaceFinder& _faces;
    SignBreaker _signs;
    CHandle<hb_buffer_t*, hb_buffer_destroy> _buffer{hb_buffer_create()};
    CHandle<hb_font_funcs_t*, hb_font_funcs_destroy> _advanceFuncs{keptAdvances()};
    hb_language_t _chinese = hb_language_from_string("zh-Hans", -1);
    std::vector<Shaper> _shapers;
    std::unordered_map<FT_Face, Fonts::Font> _fontIds;
    std::map<std::pair<FT_Face, std::u32string>, std::vector<Fonts::Placed>> _pictureSigns;
};

} // namespace kordane
