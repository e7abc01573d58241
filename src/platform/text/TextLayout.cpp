#include "platform/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include <linebreak.h>

#include "platform/core/Utf8.h"

namespace kordane {
namespace {

constexpr double LINE_HEIGHT = 1.24;
/// Puts the ideographs' square in the middle of the line.
constexpr double BASELINE = LINE_HEIGHT / 2 + 0.38;
/// A text that fills its box to the last unit must not wrap for a rounding error.
constexpr double WRAP_SLACK = 0.5;

bool isFlagLetter(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

/// What the line-break library is given for a character. It knows no flag letters and reads U+FFFF as the end of the
/// text; those, the emoji and the ideographs beyond the first plane, where it would search its whole table, break as
/// the ideographs that they break as by the Unicode rules. A character within a sign breaks as a combining mark, so the
/// sign as its first character.
utf32_t breaksAs(char32_t c, bool joinsPrevious) {
    constexpr char32_t COMBINING = 0x0301;
    if (joinsPrevious) return COMBINING;
    const bool pictures = c >= 0x1F000 && c <= 0x1FAFF;
    const bool ideographs = c >= 0x20000 && c <= 0x3FFFD;
    return isFlagLetter(c) || pictures || ideographs || c == 0xFFFF ? U'一' : c;
}

/// Where the line that begins at `first` ends. It takes at least one character.
size_t lineEnd(const std::vector<TextLayout::Character>& characters, const std::string& breaks, size_t first,
               double maxWidth) {
    size_t lastBreak = first;
    double width = 0;
    for (size_t i = first; i < characters.size(); ++i) {
        width += characters[i].advance;
        const bool hangs = characters[i].code == U' ' || characters[i].advance == 0;
        if (width > maxWidth + WRAP_SLACK && !hangs && i > first) return lastBreak > first ? lastBreak : i;
        if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return characters.size();
}

/// Where a line that is full at `end` had better end. When only a stub of its paragraph would be left over, such as
/// the figure that closes a sentence, the stub's whole clause goes down with it.
size_t endWithoutStub(const std::vector<TextLayout::Character>& characters, const std::string& breaks, size_t first,
                      size_t end, double maxWidth) {
    constexpr double STUB_EMS = 5.5;
    constexpr std::u32string_view CLAUSE_ENDS = U" ,，、;；。!！";
    if (end == characters.size() || breaks[end - 1] == LINEBREAK_MUSTBREAK) return end;

    double carried = 0;
    for (size_t i = end; i < characters.size() && breaks[i - 1] != LINEBREAK_MUSTBREAK; ++i) {
        carried += characters[i].advance;
        if (carried > STUB_EMS * characters[end].size) return end;
    }
    for (size_t start = end; start > first && carried <= maxWidth * 0.6; carried += characters[--start].advance) {
        const bool afterClause = CLAUSE_ENDS.find(characters[start - 1].code) != std::u32string_view::npos;
        if (afterClause && breaks[start - 1] == LINEBREAK_ALLOWBREAK) return start;
    }
    return end;
}

} // namespace

TextLayout TextLayout::of(const std::vector<TextRun>& runs, std::string_view font, double maxWidth, double zoom) {
    TextLayout layout;
    std::vector<utf32_t> codes;
    for (const TextRun& run : runs) {
        const Typeface face = typefaceFor(font, run.bold);
        const double size = run.size * zoom;
        const std::u32string text = utf8::decode(run.text);
        const Fonts::Shaped shaped = Fonts::ins().shape(face, text);
        const size_t first = layout.characters.size();
        for (size_t i = 0; i < text.size(); ++i) {
            const bool joins = i > 0 && !shaped.startsSign[i];
            layout.characters.push_back({text[i], face, size, run.color, 0, 0, joins});
            codes.push_back(breaksAs(text[i], joins));
        }
        for (const Fonts::Placed& glyph : shaped.glyphs) {
            layout.characters[first + glyph.character].advance += glyph.advance * size;
            layout.glyphs.push_back({first + glyph.character, glyph.font, glyph.index, glyph.offset * size});
        }
    }
    if (codes.empty()) return layout;

    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    for (size_t i = 1; i < codes.size(); ++i) {
        if (layout.characters[i].joinsPrevious && breaks[i - 1] != LINEBREAK_MUSTBREAK) {
            breaks[i - 1] = LINEBREAK_NOBREAK;
        }
    }

    for (size_t first = 0; first < codes.size(); first = layout.lines.back().end) {
        const size_t full = lineEnd(layout.characters, breaks, first, maxWidth);
        Line line{first, endWithoutStub(layout.characters, breaks, first, full, maxWidth), 0, 0};
        double largest = 0;
        for (size_t i = line.first; i < line.end; ++i) {
            Character& character = layout.characters[i];
            character.x = line.width;
            line.width += character.advance;
            largest = std::max(largest, character.size);
        }
        line.baseline = layout.size.height + largest * BASELINE;
        layout.size = {std::max(layout.size.width, std::min(line.width, maxWidth)),
                       layout.size.height + largest * LINE_HEIGHT};
        layout.lines.push_back(line);
    }
    return layout;
}

} // namespace kordane
