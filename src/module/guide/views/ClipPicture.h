#pragma once

#include <string>

#include "platform/display/Image.h"
#include "platform/display/PictureLoader.h"

namespace kordane {

/// A picture of `assets/clips`, placed by its centre. It is decoded in the background and appears when it is ready,
/// or at once if something else holds it.
class ClipPicture : public Image {
public:
    explicit ClipPicture(const std::string& pictureName, double scale = 1) {
        touchable = false;
        setScale(scale);
        const std::string path = "assets/clips/" + pictureName + ".png";
        show(PictureLoader::ins().held(path));
        PictureLoader::ins().load(*this, path, [this](const Texture& loaded) { show(loaded); });
    }

private:
    void show(const Texture& picture) {
        setTexture(picture);
        centrePivot();
    }
};

} // namespace kordane
