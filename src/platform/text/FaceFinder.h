#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "platform/text/FaceHandle.h"
#include "platform/text/Fonts.h"

namespace kordane {

/// Finds the face that draws a character or a sign: one of the game's three, else whichever installed font fontconfig
/// finds for it. Those others are opened only when a text first needs one, and stay open.
class FaceFinder {
public:
    FaceFinder();
    ~FaceFinder();
    FaceFinder(const FaceFinder&) = delete;
    FaceFinder& operator=(const FaceFinder&) = delete;

    /// What opens every face, and cuts their glyphs.
    FT_Library freetype() const { return _freetype.get(); }

    /// The face that draws a sign: for a single character as `faceWith`; for several, the first of the wanted face, the
    /// body face and the fallbacks of its characters that has them all, else the one that has its first. A sign that
    /// asks to be a picture tries the colour font for its first character before those. None is needed for a sign that
    /// is never seen.
    std::optional<FT_Face> faceForSign(Typeface wanted, std::u32string_view sign);

    /// The face that draws a character, or none: the one wanted, else the body face, else another installed font.
    FT_Face faceWith(Typeface wanted, char32_t character);

    /// How many fonts beyond the three faces are open.
    size_t fallbacksOpen() const;

private:
    using Pattern = CHandle<FcPattern*, FcPatternDestroy>;
    static constexpr std::array FONT_PATTERNS{"Noto Sans CJK SC:regular", "Noto Sans CJK SC:bold", "LXGW WenKai:bold"};

    FaceHandle open(const char* wanted) const;
    FT_Face fallbackFor(char32_t character);
    FT_Face findFallback(char32_t character);
    Pattern patternOf(const char* wanted) const;
    void sortInstalledFonts();
    FT_Face fallbackFace(const FcPattern* font);

    CHandle<FT_Library, FT_Done_FreeType> _freetype;
    CHandle<FcConfig*, FcConfigDestroy> _config;         ///< while fonts are being looked up
    std::array<FaceHandle, FONT_PATTERNS.size()> _faces; ///< by `Typeface`

    // Made when a character first needs a font beyond the three faces.
    CHandle<FcFontSet*, FcFontSetDestroy> _sorted;
    std::map<std::pair<std::string, int>, FaceHandle> _fallbackFaces;
    std::unordered_map<char32_t, FT_Face> _fallbacks;
};

} // namespace kordane
