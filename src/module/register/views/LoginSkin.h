#pragma once

#include <string>

#include "platform/display/PictureLoader.h"

namespace kordane {

/// The login is shown before any atlas is loaded, so its pictures are loose files.
inline std::string loginPicturePath(const std::string& name) {
    return "assets/login/" + name + ".png";
}

inline Texture loginPicture(const std::string& name) {
    return PictureLoader::ins().loadNow(loginPicturePath(name));
}

/// Starts decoding the large pictures of the first frame, so that it goes on while the window opens.
inline void preloadLoginPictures(Owner& owner) {
    for (const char* name : {"background", "panel-small"})
        PictureLoader::ins().load(owner, loginPicturePath(name), [](const Texture&) {});
}

} // namespace kordane
