#pragma once

#include <string>

#include "platform/display/PictureLoader.h"

namespace kordane {

/// The login is shown before any atlas is loaded, so its pictures are loose files.
inline Texture loginPicture(const std::string& name) {
    return PictureLoader::ins().loadNow("assets/login/" + name + ".png");
}

} // namespace kordane
