#pragma once

#include <string_view>
#include <vector>

#include "platform/text/Fonts.h"
#include "platform/text/Markup.h"

namespace kordane {

/// A text broken into lines, in logical units, so the same at every window size.
struct TextLayout {
    struct Character {
        char32_t code;
        Typeface face;
        double size;
        Color color;
        double advance;
        double x = 0;               ///< from the start of its line
        bool joinsPrevious = false; ///< one sign with the character before, never parted from it
    };

    /// A sign's characters are drawn by its glyphs; the first character takes the sign's whole advance.
    struct Glyph {
        size_t character; ///< the first character of its sign
        Fonts::Font font;
        uint32_t index;
        Point offset; ///< from the pen of that character, upwards
    };

    struct Line {
        size_t first;
        size_t end;
        double width;
        double baseline;
    };

    /// Lines break by the Unicode rules, so that no line begins with a closing mark. `zoom` scales every size.
    static TextLayout of(const std::vector<TextRun>& runs, std::string_view font, double maxWidth, double zoom = 1);

    std::vector<Character> characters;
    std::vector<Glyph> glyphs; ///< in the order of their characters
    std::vector<Line> lines;
    Size size;
};

} // namespace kordane
