#pragma once

#include <cstdlib>
#include <string>

#include "support/client/Driver.h"

namespace kordane {

/// Where `kordane-gallery` has been told to write.
inline constexpr const char* GALLERY_FOLDER_VARIABLE = "KORDANE_GALLERY";

/// Writes what the player sees as NAME.png.
inline void snap(StageDriver& player, const std::string& name) {
    player.saveScreenshot(std::string(std::getenv(GALLERY_FOLDER_VARIABLE)) + "/" + name + ".png");
}

} // namespace kordane
