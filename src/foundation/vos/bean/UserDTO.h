#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// Another player, as the friend, request, recommendation and partner lists show one.
struct UserDTO {
    int userId = 0;
    std::string platformUserId;
    std::string name;
    int userLevel = 0;
    std::string icon;
    int raceId = 0;
    Number heroId = unset; ///< the captain
    int heroLevel = 0;
    int level = 0;
    uint32_t star = 0;
    int requestId = 0;        ///< sent to accept or ignore a friend request
    int relationshipType = 0; ///< 5 for one whom the system recommends
    int experience = 0;
    int isCaptured = 0;
    int gameVipLevel = 0;
    Number loginAt = unset;
    int isVip = 0;
    int isYearVip = 0;
    int vipLevel = 0;
    bool isUsedToday = false; ///< has been the player's partner today
    bool selected = false;    ///< set by the client: ticked in a list
    int pveWinCount = 0;
    int inpayGameMoney = 0;
    int stage = 0;

    bool isRecommended() const { return relationshipType == 5; }

    AMF_FIELDS(userId, platformUserId, name, userLevel, icon, raceId, heroId, heroLevel, level, star, requestId,
               relationshipType, experience, isCaptured, gameVipLevel, loginAt, isVip, isYearVip, vipLevel, isUsedToday,
               selected, pveWinCount, inpayGameMoney, stage)
};

} // namespace kordane
