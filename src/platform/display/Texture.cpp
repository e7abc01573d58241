/*
 * Gives up a page's pixels to a caller that wants them, and has the keepers let go of their pages
 * when a round has begun.
 */
#include "platform/display/Texture.h"

#include <utility>

namespace kordane {

TexturePage::TexturePage(std::string path, int width, int height, std::optional<Bitmap> decoded)
    : _path(std::move(path)), _width(width), _height(height) {
    if (decoded) paste(0, 0, std::move(*decoded));
}

std::optional<Bitmap> TexturePage::takePixels() {
    auto patches = std::exchange(_patches, {});
    // `ready()` has to come before the height is read, as it may only now make the pixels.
    if (patches.size() == 1 && patches.front().x == 0 && patches.front().y == 0 &&
        patches.front().ready().width == _width && patches.front().pixels.height == _height)
        return std::move(patches.front().pixels);
    if (!patches.empty() || _path.empty()) {
        // Patches that are not one full-size picture go back, so the page loses nothing.
        _patches = std::move(patches);
        return std::nullopt;
    }
    auto pixels = Bitmap::decode(_path);
    if (pixels && pixels->width == _width && pixels->height == _height) return pixels;
    return std::nullopt;
}

void PageRound::sweep() {
    PageRound& round = Scope::get<PageRound>();
    // Several rounds since the last sweep cost one: with a count of 3 and 1 swept, 3 is stored and
    // each keeper is told once.
    if (std::exchange(round._swept, round._count) == round._count) return;
    for (PageKeeper* keeper : std::vector(round._keepers->all.begin(), round._keepers->all.end())) keeper->_letGo();
}

PageKeeper::PageKeeper(std::function<void()> letGo)
    : _letGo(std::move(letGo)), _keepers(Scope::get<PageRound>()._keepers) {
    _keepers->all.insert(this);
}

PageKeeper::~PageKeeper() {
    _keepers->all.erase(this);
}

} // namespace kordane
