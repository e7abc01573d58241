#include "platform/display/Texture.h"

#include <utility>

namespace kordane {

TexturePage::TexturePage(std::string path, int width, int height, std::optional<Bitmap> decoded)
    : _path(std::move(path)), _width(width), _height(height) {
    if (decoded) paste(0, 0, std::move(*decoded));
}

} // namespace kordane
