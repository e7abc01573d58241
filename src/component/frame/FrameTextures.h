#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "component/assets/AssetUtil.h"

namespace kordane {

/// The colour of a rarity, as the frames' pictures are named.
inline std::string rarityColour(int star) {
    constexpr std::array COLOURS{"white", "green", "blue", "purple", "orange", "red"};
    return COLOURS[static_cast<size_t>(std::clamp(star, 1, 6) - 1)];
}

/// None for a type outside 1 to 4.
inline Texture heroTypeIcon(int heroType) {
    constexpr std::array ICONS{"tTypeIcon", "dpsTypeIcon", "bloodTypeIcon", "leadTypeIcon"};
    return heroType >= 1 && heroType <= 4 ? uiTexture(ICONS[static_cast<size_t>(heroType - 1)]) : Texture{};
}

/// The picture for stage 2 or for stage 3; none for the others.
inline Texture stageTexture(int stage, const char* silver, const char* gold) {
    return uiTexture(stage == 2 ? silver : stage == 3 ? gold : "");
}

} // namespace kordane
