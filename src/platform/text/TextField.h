#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Box.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace kordane {

/// A text in a box, cut to the window's real pixels. It wraps at the box's width; where the lines then do not fit its
/// height, the text is drawn smaller. It lets touches through unless it is made touchable.
class TextField : public Box {
public:
    TextField(double fieldWidth, double fieldHeight, const std::string& text = "", TextStyle style = {});

    /// Without markup.
    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    /// Rich text (see `parseMarkup`). Whatever comes from outside goes through `escapeMarkup` first.
    void setMarkup(const std::string& markup);

    const TextStyle& style() const { return _style; }
    void setStyle(TextStyle style);
    void setColor(Color color);

    /// What the lines cover, which may be less or more than the box.
    Size textSize() const { return _layout.size; }
    Rect textBounds() const;
    const TextLayout& layout() const { return _layout; }

protected:
    void draw(Painter& painter) override;
    void resized() override;

private:
    struct Stamp {
        std::shared_ptr<TexturePage> page;
        Rect pixels;
        Rect area;
        Color color;
    };

    void setSource(const std::string& source, bool isMarkup);
    void reflow();
    void fitOneLine(const std::vector<TextRun>& runs);
    void cutToBox(const std::vector<TextRun>& runs, double maxWidth, double zoom);
    Point lineOrigin(const TextLayout::Line& line) const;
    void stampAll(double pixelScale);
    void stampBacking(Color color);
    void stampGlyphs(std::optional<Color> outline);

    std::string _source;
    bool _isMarkup = false;
    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    double _wrapWidth;
    bool _sizingItself = false;
    std::vector<Stamp> _stamps;
    double _stampScale = 0;
    /// The stamps hold pages: after a round has begun, they are stamped again when next drawn.
    PageKeeper _keeper{[this] {
        _stamps.clear();
        _stampScale = 0;
    }};
};

/// A field of one line whose box follows its text, from its top-left corner.
class Label : public TextField {
public:
    explicit Label(const std::string& text = "", TextStyle style = {});
};

/// Rich text from the top-left corner, wrapped at a width, whose box is as high as its lines.
class RichText : public TextField {
public:
    RichText(double wrapWidth, const std::string& markup, TextStyle style = {});
};

} // namespace kordane
