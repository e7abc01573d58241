#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// A campaign chapter or a kind of trial.
struct Pve {
    Number id = unset;
    int type = 0; ///< see PveTypeConst
    std::string name;
    std::string description;
    std::string bossIcon;
    std::string npcPosition;
    std::string bossDescription;
    int useLevel = 0; ///< the player level that opens it
    int resetGameMoney = 0;
    std::string time;
    int orders = 0;
    int status = 0;
    std::string awards;
    int freeCount = 0;
    int cdTime = 0;
    std::string timeConvert;
    bool isEnabled = true; ///< set by the client: its tab can be chosen

    AMF_FIELDS(id, type, name, description, bossIcon, npcPosition, bossDescription, useLevel, resetGameMoney, time,
               orders, status, awards, freeCount, cdTime, timeConvert, isEnabled)
};

} // namespace kordane
