#pragma once

#include <string>

#include "platform/text/TextField.h"

namespace kordane {

/// The colour of text on parchment.
inline constexpr Color TEXT_BROWN = 0x220200;
inline constexpr Color TEXT_ORANGE = 0xEE6900;

/// The game's standard text fields. Their text is centred in its box; for one from the left, use a `Label` or a
/// `TextField` with one of the styles below.
class TextfieldFactory {
public:
    static Ref<TextField> createNameT(const std::string& text = "", double width = 280, double height = 60,
                                      double size = 32) {
        return make<TextField>(width, height, text, TextStyle{.size = size, .color = TEXT_BROWN});
    }

    static Ref<TextField> createDescT(const std::string& text = "", double width = 200, double height = 40,
                                      double size = 28, bool bold = false) {
        return make<TextField>(width, height, text, TextStyle{.size = size, .color = TEXT_BROWN, .bold = bold});
    }

    static Ref<TextField> createOrangeDescT(const std::string& text = "", double width = 200, double height = 40,
                                            double size = 28) {
        return make<TextField>(width, height, text, TextStyle{.size = size, .color = TEXT_ORANGE});
    }
};

/// Dark text for parchment.
inline TextStyle descStyle(double size = 28, HAlign align = HAlign::Left) {
    return {.size = size, .color = TEXT_BROWN, .hAlign = align};
}

/// Bold text for parchment that may turn cyan or yellow; in such a colour it stands on a dark band.
inline TextStyle accentedStyle(double size = 28, HAlign align = HAlign::Left) {
    return {.size = size, .color = TEXT_BROWN, .bold = true, .hAlign = align, .lightBacking = 0x35283F};
}

/// White text for lacquer: list rows, bands and tracks.
inline TextStyle rowStyle(double size = 28, HAlign align = HAlign::Left) {
    return {.font = "MSYahei", .size = size, .color = WHITE, .hAlign = align};
}

/// Outlined text, which can be read over a picture.
inline TextStyle outlinedStyle(double size = 28, HAlign align = HAlign::Centre, Color color = WHITE) {
    return {.font = "MSYahei", .size = size, .color = color, .bold = true, .hAlign = align, .outline = INK};
}

/// The brush face of titles.
inline TextStyle titleStyle(double size = 42, Color color = WHITE) {
    return {.font = "TSYT", .size = size, .color = color};
}

} // namespace kordane
