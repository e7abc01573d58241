#pragma once

#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"

namespace kordane {

/// The clip of a hit or a jutsu: it takes no touches, plays once and signals `COMPLETE`.
class EfMc : public MovieClip {
public:
    explicit EfMc(std::vector<Texture> textures, double framesPerSecond = 12)
        : MovieClip(std::move(textures), framesPerSecond) {
        loop = false;
        touchable = false;
    }
};

} // namespace kordane
