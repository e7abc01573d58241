/*
 * Scales a picture to its box and centres it, whether it is handed over as a texture or arrives
 * later from PictureLoader.
 */
#include "platform/controls/ImageLoader.h"

#include <utility>

#include "platform/display/PictureLoader.h"

namespace kordane {

ImageLoader::ImageLoader(double boxWidth, double boxHeight)
    : Box(boxWidth, boxHeight), _wanted{boxWidth, boxHeight}, _image(add<Image>()) {}

void ImageLoader::setTexture(Texture texture) {
    // Drops a pending file, which would otherwise replace this texture on arrival.
    _loading.cancel();
    const Size own{texture.width(), texture.height()};
    _image->setTexture(std::move(texture));
    if (own.width <= 0 || own.height <= 0) return;

    const double byWidth = _wanted.width / own.width;
    const double byHeight = _wanted.height / own.height;
    // With both sides given the smaller zoom fits. With a box of 100 by 0, a 200 by 50 picture has
    // zooms 0.5 and 0, so the larger counts and it shows at 100 by 25.
    double zoom = byWidth > 0 && byHeight > 0 ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
    if (zoom <= 0) zoom = textureScale;

    const Size shown{own.width * zoom, own.height * zoom};
    setSize(std::max(_wanted.width, shown.width), std::max(_wanted.height, shown.height));
    _image->setSize(shown);
    _image->setPosition((size().width - shown.width) / 2, (size().height - shown.height) / 2);
}

void ImageLoader::load(const std::string& path) {
    // Has to precede the assignment below, since setTexture() cancels whatever is loading.
    setTexture(PictureLoader::ins().held(path));
    _loading = PictureLoader::ins().load(*this, path, [this](const Texture& loaded) {
        setTexture(loaded);
        dispatch(COMPLETE);
    });
}

} // namespace kordane
