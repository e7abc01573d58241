/*
 * Plain data for one level, with its members listed again for the record layer.
 */
#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// One player level.
struct Level {
    Number id = unset;
    Number levelTypeId = unset;
    std::string description;
    Number nextLevelId = unset;
    int level = 0;
    int expRequire = 0;
    int expProvide = 0;
    int star = 0;
    int stage = 0;
    int upgradePriceType = 0;
    int upgradePrice = 0;
    int energy = 0; ///< the energy cap
    // Starts at 10 rather than 0, so a row where nothing sets it still allows ten friends.
    uint32_t maxFriendCount = 10;
    int sellPrice = 0;
    int status = 0;

    AMF_FIELDS(id, levelTypeId, description, nextLevelId, level, expRequire, expProvide, star, stage, upgradePriceType,
               upgradePrice, energy, maxFriendCount, sellPrice, status)
};

} // namespace kordane
