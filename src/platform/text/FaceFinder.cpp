/*
 * Picks a FreeType face for a character or a sign, with fontconfig naming the candidate files. The
 * three fixed faces are opened on construction; beyond them, `fallbackFor` has `findFallback` walk
 * a sorted list of installed fonts, made on first need. Answers are kept per character, failures
 * included, and opened faces per file and index. The faces handed out stay owned here, so they are
 * valid only while this object lives.
 */
#include "platform/text/FaceFinder.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace kordane {
namespace {

bool has(FT_Face face, char32_t character) {
    return face && FT_Get_Char_Index(face, character) != 0;
}

} // namespace

FaceFinder::FaceFinder() {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    _freetype.reset(made);
    _config.reset(FcInitLoadConfigAndFonts());
    for (size_t i = 0; i < _faces.size(); ++i) _faces[i] = open(FONT_PATTERNS[i]);
    // Most players never need another font; the list of them is read again for the first character that does.
    _config.reset();
}

// Members go in reverse order of declaration, so the faces close before the `_freetype` library
// that opened them.
FaceFinder::~FaceFinder() = default;

FaceHandle FaceFinder::open(const char* wanted) const {
    const Pattern pattern = patternOf(wanted);
    FcResult result{};
    // Fontconfig answers with the nearest font it has, so the face opened may be of another family
    // than the one wanted.
    const Pattern match(FcFontMatch(_config.get(), pattern.get(), &result));

    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        face = openFace(_freetype.get(), reinterpret_cast<const char*>(file), index);
    }
    if (!face) reportProblem("no font is installed for {}", wanted);
    return FaceHandle(face);
}

std::optional<FT_Face> FaceFinder::faceForSign(Typeface wanted, std::u32string_view sign) {
    constexpr char32_t AS_PICTURE = 0xFE0F;
    char32_t first = 0;
    bool several = false;
    for (const char32_t c : sign) {
        if (isInvisible(c)) continue;
        // Zero can mean that nothing visible was seen yet, as `isInvisible` covers U+0000. For
        // U+2764 U+FE0F, `several` stays false but `asPicture` is true, so the colour font is
        // tried before `faceWith`.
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
    for (FT_Face face : {_faces[static_cast<size_t>(wanted)].get(), _faces.front().get()}) {
        if (drawsAll(face)) return face;
    }
    for (const char32_t c : sign) {
        if (FT_Face face = isInvisible(c) ? nullptr : fallbackFor(c); drawsAll(face)) return face;
    }
    // No font tried has the whole sign. The result may hold a null face, when no font has even the
    // first character; `nullopt` instead means that there is nothing to draw.
    return faceWith(wanted, first);
}

FT_Face FaceFinder::faceWith(Typeface wanted, char32_t character) {
    if (FT_Face face = _faces[static_cast<size_t>(wanted)].get(); has(face, character)) return face;
    if (FT_Face body = _faces.front().get(); has(body, character)) return body;
    return fallbackFor(character);
}

size_t FaceFinder::fallbacksOpen() const {
    return static_cast<size_t>(
        std::ranges::count_if(_fallbackFaces, [](const auto& entry) { return entry.second != nullptr; }));
}

FT_Face FaceFinder::fallbackFor(char32_t character) {
    const auto [entry, isNew] = _fallbacks.try_emplace(character, nullptr);
    if (isNew) entry->second = findFallback(character);
    return entry->second;
}

/// The first font in fontconfig's order for the body face that has the character, a colour font before any other, so
/// that an emoji looks as it does on the player's phone.
FT_Face FaceFinder::findFallback(char32_t character) {
    if (!_sorted) sortInstalledFonts();
    if (!_sorted) return nullptr;
    for (const bool colourOnly : {true, false}) {
        for (int i = 0; i < _sorted->nfont; ++i) {
            const FcPattern* font = _sorted->fonts[i];
            FcCharSet* characters = nullptr;
            FcBool colour = FcFalse;
            FcPatternGetBool(font, FC_COLOR, 0, &colour);
            if ((colourOnly && !colour) || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, character)) {
                continue;
            }
            // The character set came from fontconfig, so the opened face is asked again. A file
            // that could not be opened gives null here, and the search goes on.
            if (FT_Face face = fallbackFace(font); has(face, character)) return face;
        }
    }
    return nullptr;
}

FaceFinder::Pattern FaceFinder::patternOf(const char* wanted) const {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(wanted)));
    // Matching and sorting need both substitutions done first: the configured rules, then defaults
    // for what is still unset.
    FcConfigSubstitute(_config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

void FaceFinder::sortInstalledFonts() {
    _config.reset(FcInitLoadConfigAndFonts());
    const Pattern pattern = patternOf(FONT_PATTERNS.front());
    FcResult result{};
    // `FcFalse` keeps fonts that add no new characters. Trimming could drop a colour font whose
    // emoji an earlier font also covers.
    _sorted.reset(FcFontSort(_config.get(), pattern.get(), FcFalse, nullptr, &result));
}

FT_Face FaceFinder::fallbackFace(const FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // Entries are never erased, so the bare pointers in `_fallbacks` stay valid. A failed open is
    // kept as null and not repeated.
    const auto [entry, isNew] = _fallbackFaces.try_emplace({reinterpret_cast<const char*>(file), index}, nullptr);
    if (isNew) entry->second.reset(openFace(_freetype.get(), entry->first.first.c_str(), index));
    return entry->second.get();
}

} // namespace kordane
