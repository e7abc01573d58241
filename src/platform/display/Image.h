#pragma once

#include "platform/display/Box.h"
#include "platform/display/Texture.h"

namespace kordane {

/// A picture, stretched to the node's size. That is the texture's own until another is set.
class Image : public Box {
public:
    explicit Image(Texture texture = {});
    Image(Texture texture, double imageWidth, double imageHeight);

    Color tint = WHITE;

    const Texture& texture() const { return _texture; }
    /// Unless it was given a size, the image takes that of the new texture.
    void setTexture(Texture texture);

protected:
    void draw(Painter& painter) override;
    void resized() override;

    /// Draws a part of the texture (in its logical units) over an area of the node.
    void drawPart(Painter& painter, const Rect& part, const Rect& area) const;

private:
    Texture _texture;
    bool _sizeGiven = false;
};

/// A picture whose borders keep their size while its middle stretches. The borders come with the texture; with two
/// of them it is a three-slice picture.
class Scale9Image : public Image {
public:
    using Image::Image;

protected:
    void draw(Painter& painter) override;
};

/// A picture repeated at its own size to fill the node.
class TiledImage : public Image {
public:
    using Image::Image;

protected:
    void draw(Painter& painter) override;
};

/// The left part of a picture, in proportion to a ratio from 0 to 1.
class Gauge : public Image {
public:
    using Image::Image;

    double ratio = 0;

protected:
    void draw(Painter& painter) override;
};

} // namespace kordane
