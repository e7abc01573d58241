#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/Texture.h"

namespace kordane {

enum class Typeface : uint8_t { Body, BodyBold, Title };

Typeface typefaceFor(std::string_view fontName, bool bold);

/// The installed fonts, and the pages of glyphs cut from them at the sizes in use.
class Fonts {
public:
    /// A glyph's pixels, and where their top-left corner lies from the pen on the baseline.
    struct Glyph {
        std::shared_ptr<TexturePage> page;
        Rect pixels;
        Point offset;
    };

    static Fonts& ins() { return Scope::get<Fonts>(); }

    Fonts();
    ~Fonts();

    /// How far the pen moves for a character of size 1.
    double advance(Typeface face, char32_t character);

    /// The glyph at a size in pixels; `outlined` gives its shape grown by the width of an outline.
    Glyph glyph(Typeface face, char32_t character, double pixelSize, bool outlined);

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

} // namespace kordane
