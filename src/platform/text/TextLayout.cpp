#include "platform/text/TextLayout.h"

#include <linebreak.h>

#include "platform/core/Utf8.h"

namespace kordane {
namespace {

constexpr double LINE_HEIGHT = 1.24;
/// Puts the ideographs' square in the middle of the line.
constexpr double BASELINE = LINE_HEIGHT / 2 + 0.38;
/// A text that fills its box to the last unit must not wrap for a rounding error.
constexpr double WRAP_SLACK = 0.5;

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

} // namespace

TextLayout TextLayout::of(const std::vector<TextRun>& runs, std::string_view font, double maxWidth, double zoom) {
    TextLayout layout;
    std::vector<utf32_t> codes;
    for (const TextRun& run : runs) {
        const Typeface face = typefaceFor(font, run.bold);
        const double size = run.size * zoom;
        for (const char32_t code : utf8::decode(run.text)) {
            const double advance = code < U' ' ? 0 : Fonts::ins().advance(face, code) * size;
            layout.characters.push_back({code, face, size, run.color, advance});
            codes.push_back(code);
        }
    }
    if (codes.empty()) return layout;

    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());

    for (size_t first = 0; first < codes.size(); first = layout.lines.back().end) {
        Line line{first, lineEnd(layout.characters, breaks, first, maxWidth), 0, 0};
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
