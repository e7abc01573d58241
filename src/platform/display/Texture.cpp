#include "platform/display/Texture.h"

#include <utility>

namespace kordane {

TexturePage::TexturePage(std::string path, int width, int height, std::optional<Bitmap> decoded)
    : _path(std::move(path)), _width(width), _height(height), _pixels(std::move(decoded)) {}

TexturePage::TexturePage(int width, int height) : _width(width), _height(height), _pixels(Bitmap{width, height, {}}) {
    // Clear white, so that filtering never darkens the rim of what is drawn here.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4, 0xFF);
    for (size_t alpha = 3; alpha < row.size(); alpha += 4) row[alpha] = 0;
    _pixels->pixels.reserve(row.size() * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) _pixels->pixels.insert(_pixels->pixels.end(), row.begin(), row.end());
}

Bitmap& TexturePage::edit(const Rect& area) {
    _changed = _changed.unite(area);
    return *_pixels;
}

} // namespace kordane
