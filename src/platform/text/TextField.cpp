#include "platform/text/TextField.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/core/Utf8.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace kordane {
namespace {

bool isLight(Color color) {
    const auto channel = [color](int shift) { return (color >> shift) & 0xFF; };
    return 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0) > 0x90;
}

constexpr double SHRINK_STEP = 0.05;
constexpr int MOST_SHRINK_STEPS = 9;
/// The steps down to the smallest share of its size to which a text that must keep to its box shrinks before it is
/// cut.
constexpr int FLOOR_STEPS = 6;
constexpr double ONE_LINE_FLOOR = 1 - FLOOR_STEPS * SHRINK_STEP;
constexpr double FIT_SLACK = 0.5;
constexpr std::string_view CUT_MARK = "…";

/// What may not stand last before the mark of a cut: a blank, or a mark that opens what was cut away.
bool dropsBeforeCut(char32_t code) {
    constexpr std::u32string_view OPENING = U"“‘「『（(【〔［[《〈｛{";
    return code <= U' ' || OPENING.find(code) != std::u32string_view::npos;
}

/// The runs with only their first `count` characters, and the mark of a cut in the style of the last one kept.
std::vector<TextRun> cutAfter(const std::vector<TextRun>& runs, size_t count) {
    std::vector<TextRun> kept;
    for (const TextRun& run : runs) {
        const size_t length = utf8::length(run.text);
        if (count == 0 && !kept.empty()) break;
        kept.push_back(run);
        kept.back().text = utf8::substr(run.text, 0, count);
        count -= std::min(count, length);
    }
    if (!kept.empty()) kept.back().text += CUT_MARK;
    return kept;
}

/// How many characters of a line can stay before the mark of a cut, so that both fit `room`: the most that end with a
/// whole sign, without what may not stand before the mark.
size_t keptBeforeCut(const TextLayout& layout, double room) {
    size_t kept = 0;
    double width = 0;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        const TextLayout::Character& character = layout.characters[i];
        const double mark = Fonts::ins().advance(character.face, U'…') * character.size;
        if (!character.joinsPrevious && width + mark <= room + FIT_SLACK) kept = i;
        width += character.advance;
    }
    while (kept > 0 && dropsBeforeCut(layout.characters[kept - 1].code)) --kept;
    return kept;
}

/// The share of the free room that lies before the text.
template <class Align>
double leadingShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// The band behind every unbroken run of light characters in a line whose pen starts at the origin. It juts out on
/// each side where no dark character stands.
std::vector<Rect> lightBands(const TextLayout& layout, const TextLayout::Line& line) {
    constexpr double JUT = 4;
    const auto inked = [&](size_t i) { return i >= line.first && i < line.end && layout.characters[i].code > U' '; };
    const auto light = [&](size_t i) { return inked(i) && isLight(layout.characters[i].color); };
    std::vector<Rect> bands;
    for (size_t i = line.first; i < line.end; ++i) {
        if (!light(i)) continue;
        const TextLayout::Character& character = layout.characters[i];
        const double left = character.x - (inked(i - 1) ? 0 : JUT);
        const double right = character.x + character.advance + (inked(i + 1) ? 0 : JUT);
        const Rect box{left, -0.94 * character.size, right - left, 1.14 * character.size};
        if (!light(i - 1)) bands.push_back(box);
        bands.back() = bands.back().unite(box);
    }
    return bands;
}

/// Glyphs are cut for a few sizes only, so that a growing or shrinking node does not cut new ones on every frame.
double glyphZoom(double nodeScale) {
    return nodeScale < 0.6 ? 0.5 : nodeScale > 1.45 ? 2 : 1;
}

TextStyle fromTopLeft(TextStyle style, AutoSize autoSize) {
    style.hAlign = HAlign::Left;
    style.vAlign = VAlign::Top;
    style.autoSize = autoSize;
    return style;
}

} // namespace

TextField::TextField(double fieldWidth, double fieldHeight, const std::string& text, TextStyle style)
    : Box(fieldWidth, fieldHeight), _source(text), _style(std::move(style)), _wrapWidth(fieldWidth) {
    touchable = false;
    reflow();
}

void TextField::setText(const std::string& text) {
    setSource(text, false);
}

void TextField::setMarkup(const std::string& markup) {
    setSource(markup, true);
}

void TextField::setStyle(TextStyle style) {
    _style = std::move(style);
    reflow();
}

void TextField::setColor(Color color) {
    if (std::exchange(_style.color, color) != color) reflow();
}

Rect TextField::textBounds() const {
    return {(size().width - _layout.size.width) * leadingShare(_style.hAlign),
            (size().height - _layout.size.height) * leadingShare(_style.vAlign), _layout.size.width,
            _layout.size.height};
}

void TextField::draw(Painter& painter) {
    Matrix& matrix = painter.state.matrix;
    if (_layout.lines.empty() ||
        matrix.apply(localBounds().unite(textBounds())).intersection(painter.state.clip).empty())
        return;

    const double pixelScale = painter.pixelScale() * glyphZoom(matrix.scale() / painter.pixelScale());
    if (pixelScale != _stampScale) stampAll(pixelScale);
    matrix.tx = std::round(matrix.tx);
    matrix.ty = std::round(matrix.ty);
    for (const Stamp& stamp : _stamps) painter.draw(stamp.page, stamp.pixels, stamp.area, stamp.color);
}

void TextField::resized() {
    if (_sizingItself) return;
    _wrapWidth = size().width;
    reflow();
}

void TextField::setSource(const std::string& source, bool isMarkup) {
    if (source == _source && isMarkup == _isMarkup) return;
    _source = source;
    _isMarkup = isMarkup;
    reflow();
}

void TextField::reflow() {
    const TextRun base{_isMarkup ? "" : _source, _style.size, _style.color, _style.bold};
    const std::vector<TextRun> runs = _isMarkup ? parseMarkup(_source, base) : std::vector{base};
    _text.clear();
    for (const TextRun& run : runs) _text += run.text;

    const bool growsWide = _style.autoSize == AutoSize::Width || _style.autoSize == AutoSize::Both;
    const bool growsHigh = _style.autoSize == AutoSize::Height || _style.autoSize == AutoSize::Both;
    if (_style.oneLine && !growsWide) {
        fitOneLine(runs);
    } else {
        const double maxWidth = growsWide ? std::numeric_limits<double>::infinity() : _wrapWidth;
        const auto overflows = [&] {
            return !growsHigh && _layout.lines.size() > 1 && _layout.size.height > size().height + _style.size / 4;
        };
        const bool capped = _style.withinBox && !growsHigh;
        const int mostSteps = capped ? FLOOR_STEPS : MOST_SHRINK_STEPS;
        int steps = 0;
        do {
            _layout = TextLayout::of(runs, _style.font, maxWidth, 1 - steps * SHRINK_STEP);
        } while (overflows() && ++steps <= mostSteps);
        if (capped && overflows()) cutToBox(runs, maxWidth, 1 - mostSteps * SHRINK_STEP);
    }
    _stampScale = 0;

    _sizingItself = true;
    setSize(growsWide ? std::ceil(_layout.size.width) : size().width,
            growsHigh ? std::ceil(_layout.size.height) : size().height);
    _sizingItself = false;
}

/// It shrinks in steps, as a text that wraps does, so that glyphs are cut at a few sizes only.
void TextField::fitOneLine(const std::vector<TextRun>& runs) {
    const double room = _wrapWidth;
    const auto wide = [&] { return _layout.size.width > room + FIT_SLACK; };
    double zoom = 1;
    _layout = TextLayout::of(runs, _style.font, std::numeric_limits<double>::infinity(), zoom);
    while (wide() && zoom > ONE_LINE_FLOOR) {
        zoom = std::max(ONE_LINE_FLOOR, zoom - SHRINK_STEP);
        _layout = TextLayout::of(runs, _style.font, std::numeric_limits<double>::infinity(), zoom);
    }
    if (wide()) {
        _layout = TextLayout::of(cutAfter(runs, keptBeforeCut(_layout, room)), _style.font,
                                 std::numeric_limits<double>::infinity(), zoom);
    }
}

/// The lines of a text that wraps are all of one height unless its markup mixes sizes; the box keeps as many as it
/// holds, with the same quarter of a size to spare below the last that a text that shrinks has.
void TextField::cutToBox(const std::vector<TextRun>& runs, double maxWidth, double zoom) {
    const double lineHeight = _layout.size.height / static_cast<double>(_layout.lines.size());
    const size_t room = std::clamp<size_t>(static_cast<size_t>((size().height + _style.size / 4) / lineHeight), 1,
                                           _layout.lines.size());
    const std::vector<TextLayout::Character> characters = _layout.characters;
    size_t kept = _layout.lines[room - 1].end;
    const auto trimEnd = [&] {
        while (kept > 0 && dropsBeforeCut(characters[kept - 1].code)) --kept;
    };
    trimEnd();
    for (;;) {
        _layout = TextLayout::of(cutAfter(runs, kept), _style.font, maxWidth, zoom);
        if (_layout.lines.size() <= room || kept == 0) return;
        do --kept;
        while (kept > 0 && characters[kept].joinsPrevious);
        trimEnd();
    }
}

Point TextField::lineOrigin(const TextLayout::Line& line) const {
    return {(size().width - line.width) * leadingShare(_style.hAlign), textBounds().y + line.baseline};
}

void TextField::stampAll(double pixelScale) {
    _stampScale = pixelScale;
    _stamps.clear();
    if (_style.lightBacking) stampBacking(*_style.lightBacking);
    const bool title = typefaceFor(_style.font, false) == Typeface::Title;
    if (_style.outline || title) stampGlyphs(_style.outline.value_or(INK));
    stampGlyphs(std::nullopt);

    if (!_style.underline) return;
    for (const TextLayout::Line& line : _layout.lines) {
        const Point origin = lineOrigin(line);
        _stamps.push_back(
            {nullptr, {}, {origin.x, origin.y + _style.size / 6, line.width, _style.size / 14}, _style.color});
    }
}

void TextField::stampBacking(Color color) {
    // Laid over each other, boxes that grow wider as they grow lower make one with round corners.
    constexpr std::array<Point, 4> INSETS{{{4, 0}, {2, 1}, {1, 2}, {0, 4}}};
    for (const TextLayout::Line& line : _layout.lines) {
        for (const Rect& band : lightBands(_layout, line)) {
            for (const Point inset : INSETS) {
                const Point corner = lineOrigin(line) + Point{band.x, band.y} + inset;
                const Rect area{corner.x, corner.y, band.width - 2 * inset.x, band.height - 2 * inset.y};
                _stamps.push_back({nullptr, {}, area, color});
            }
        }
    }
}

void TextField::stampGlyphs(std::optional<Color> outline) {
    const std::vector<TextLayout::Glyph>& glyphs = _layout.glyphs;
    size_t next = 0;
    for (const TextLayout::Line& line : _layout.lines) {
        const Point origin = lineOrigin(line);
        for (; next < glyphs.size() && glyphs[next].character < line.end; ++next) {
            const TextLayout::Glyph& placed = glyphs[next];
            const TextLayout::Character& character = _layout.characters[placed.character];
            if (character.code <= U' ') continue;
            Fonts::Glyph glyph =
                Fonts::ins().glyph(placed.font, placed.index, character.size * _stampScale, outline.has_value());
            if (!glyph.page) continue;

            const Point pen{std::round((origin.x + character.x + placed.offset.x) * _stampScale),
                            std::round((origin.y - placed.offset.y) * _stampScale)};
            const Point corner = (pen + glyph.offset) * (1 / _stampScale);
            _stamps.push_back(
                {std::move(glyph.page),
                 glyph.pixels,
                 {corner.x, corner.y, glyph.pixels.width / _stampScale, glyph.pixels.height / _stampScale},
                 glyph.coloured ? WHITE : outline.value_or(character.color)});
        }
    }
}

Label::Label(const std::string& text, TextStyle style)
    : TextField(0, 0, text, fromTopLeft(std::move(style), AutoSize::Both)) {}

RichText::RichText(double wrapWidth, const std::string& markup, TextStyle style)
    : TextField(wrapWidth, 0, "", fromTopLeft(std::move(style), AutoSize::Height)) {
    setMarkup(markup);
}

} // namespace kordane
