/*
 * Draws one texture as a stretched, sliced, tiled or cut-off picture. Each kind only picks pairs
 * of a texture part and a node area; drawPart() turns them into painter calls.
 */
#include "platform/display/Image.h"

#include <array>
#include <utility>

#include "platform/display/Painter.h"

namespace kordane {
namespace {

/// The four cuts along one side. Borders that do not fit shrink alike.
std::array<double, 4> cuts(double length, double before, double after) {
    // Length 100 with borders 20 and 30 is cut at 0, 20, 70, 100. Length 40 shrinks them by 0.8 to
    // 16 and 24, cut at 0, 16, 16, 40.
    const double fit = before + after > length ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

} // namespace

// The base is built first, so the texture's size is read before the texture is moved.
Image::Image(Texture texture) : Box(texture.width(), texture.height()), _texture(std::move(texture)) {}

Image::Image(Texture texture, double imageWidth, double imageHeight)
    : Box(imageWidth, imageHeight), _texture(std::move(texture)), _sizeGiven(true) {}

void Image::setTexture(Texture texture) {
    _texture = std::move(texture);
    if (_sizeGiven) return;
    setSize(_texture.width(), _texture.height());
    // A changed size has set the flag through resized(), but this size came from the texture.
    _sizeGiven = false;
}

void Image::resized() {
    _sizeGiven = true;
}

void Image::draw(Painter& painter) {
    drawPart(painter, {0, 0, _texture.width(), _texture.height()}, localBounds());
}

void Image::drawPart(Painter& painter, const Rect& part, const Rect& area) const {
    if (_texture) painter.draw(_texture.page, _texture.pixelsOf(part), area, tint);
}

void Scale9Image::draw(Painter& painter) {
    const Insets& slice = texture().slice;
    const auto fromX = cuts(texture().width(), slice.left, slice.right);
    const auto fromY = cuts(texture().height(), slice.top, slice.bottom);
    const auto toX = cuts(size().width, slice.left, slice.right);
    const auto toY = cuts(size().height, slice.top, slice.bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            drawPart(painter, Rect::between({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}),
                     Rect::between({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}));
        }
    }
}

void TiledImage::draw(Painter& painter) {
    const Size tile{texture().width(), texture().height()};
    // With a tile of no width or height the loops below would never get to their end.
    if (tile.width < 1 || tile.height < 1) return;
    for (int row = 0; row * tile.height < size().height; ++row) {
        for (int column = 0; column * tile.width < size().width; ++column) {
            // Tiles at the far edges are cut, not squeezed: tiles 40 wide on a width of 100 start
            // at 0, 40 and 80, and the last shows its left 20.
            const Rect area =
                Rect{column * tile.width, row * tile.height, tile.width, tile.height}.intersection(localBounds());
            drawPart(painter, {0, 0, area.width, area.height}, area);
        }
    }
}

void Gauge::draw(Painter& painter) {
    // Also turns a NaN into 0, since it does not compare as greater.
    const double shown = ratio > 0 ? std::min(ratio, 1.0) : 0;
    drawPart(painter, {0, 0, texture().width() * shown, texture().height()},
             {0, 0, size().width * shown, size().height});
}

} // namespace kordane
