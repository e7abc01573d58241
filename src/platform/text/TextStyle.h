#pragma once

#include <optional>
#include <string>

#include "platform/display/Geometry.h"

namespace kordane {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Which sides of a text field follow its text.
enum class AutoSize { None, Width, Height, Both };

inline constexpr Color INK = 0x1B1420;

/// How a text looks. Name only what differs: `{.size = 32, .color = WHITE, .hAlign = HAlign::Left}`.
struct TextStyle {
    /// "Verdana" and "MSYahei" are the body face; "TSYT", "Fengyun" and "JutsuFont" the outlined title face.
    std::string font = "Verdana";
    double size = 28;
    Color color = BLACK;
    bool bold = false;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    AutoSize autoSize = AutoSize::None;
    std::optional<Color> outline{};
    bool underline = false;
    std::optional<Color> lightBacking{}; ///< the colour of a band behind characters that are light
    /// Keeps to one line however wide the text, as a player's name must: where the box is too narrow the text is drawn
    /// smaller, down to a floor, and what still does not fit is cut, by whole signs, before an "…".
    bool oneLine = false;
    /// Keeps within its box however long the text, as a text from the server must: it wraps, is drawn smaller down to
    /// the same floor, and where the lines still do not fit, the last that does ends, after a whole sign, in an "…".
    bool withinBox = false;

    TextStyle inOneLine() const {
        TextStyle style = *this;
        style.oneLine = true;
        return style;
    }

    TextStyle keptInBox() const {
        TextStyle style = *this;
        style.withinBox = true;
        return style;
    }
};

} // namespace kordane
