#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace kordane {

/// A stretch of text with one look.
struct TextRun {
    std::string text;
    double size = 0;
    Color color = BLACK;
    bool bold = false;
};

/// Reads rich text: `<font color='#RRGGBB' size='28'>`, `<b>`, `<p>` and `<br>`. Other tags only pass on their text;
/// markup that is broken is taken as plain text. `base` gives the look outside all tags.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextRun& base);

/// Makes any text safe to put into rich text.
std::string escapeMarkup(std::string_view text);

/// Rich text that shows a plain text in a colour.
std::string colouredMarkup(std::string_view text, Color color);

} // namespace kordane
