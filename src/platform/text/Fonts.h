#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Texture.h"

namespace kordane {

enum class Typeface : uint8_t { Body, BodyBold, Title };

class FaceFinder;
class GlyphPages;
class TextShaper;

Typeface typefaceFor(std::string_view fontName, bool bold);

/// The installed fonts, and the pages of glyphs cut from them at the sizes in use.
///
/// A character that the game's three faces lack, such as an emoji or a rare ideograph in a player's name, is drawn
/// from whichever installed font fontconfig finds for it, in colour where a colour font has it. Those fonts are opened
/// only when a text first needs one.
class Fonts {
public:
    /// A glyph's pixels, and where their top-left corner lies from the pen on the baseline.
    struct Glyph {
        std::shared_ptr<TexturePage> page;
        Rect pixels;
        Point offset;
        bool coloured = false; ///< drawn in its own colours, which a tint would spoil
    };

    /// One of the open fonts: the three faces, and whichever others a text has needed.
    using Font = uint16_t;

    /// A glyph of a shaped text, at size 1.
    struct Placed {
        size_t character; ///< the first character of the sign that it belongs to
        Font font;
        uint32_t index; ///< in its font
        Point offset;   ///< from the pen where its sign begins, upwards
        double advance;
    };

    /// A text cut into signs and shaped, run by run of signs that one font draws.
    struct Shaped {
        std::vector<Placed> glyphs;   ///< in the order of their characters
        std::vector<bool> startsSign; ///< for each character, whether it begins a sign that a line may start with
    };

    /// What stands in for a character that no installed font can draw.
    static constexpr char32_t PLACEHOLDER = U'□';

    static Fonts& ins() { return Scope::get<Fonts>(); }

    Fonts();
    ~Fonts();

    /// How far the pen moves for a character of size 1.
    double advance(Typeface face, char32_t character);

    /// Each sign is drawn by the first font that has all its characters, `face` if it can, so that a sequence of them
    /// becomes the one glyph that its font draws for it. A sign that no font can begin is the placeholder.
    Shaped shape(Typeface face, std::u32string_view text);

    /// A glyph at a size in pixels; `outlined` gives its shape grown by the width of an outline.
    Glyph glyph(Font font, uint32_t index, double pixelSize, bool outlined);

    /// How many fonts beyond the three faces are open.
    size_t fallbacksOpen() const;

private:
    std::unique_ptr<FaceFinder> _faces;
    std::unique_ptr<GlyphPages> _pages;
    // It holds on to the faces, so it goes first.
    std::unique_ptr<TextShaper> _shaper;
    /// By `Typeface`, the advances asked for.
    std::array<std::unordered_map<char32_t, double>, 3> _advances;
};

/// Whether a character is never seen by itself: a control, a joiner, a variation selector or a tag.
bool isInvisible(char32_t character);

} // namespace kordane
