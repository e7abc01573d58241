#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One gate of a chapter or trial. The shop sends card packs and offers in this form too.
struct PveGate {
    Number id = unset;
    Number pveId = unset;
    int gateType = 0; ///< 0 ordinary, 1 a boss that closes a group, 2 the boss that closes the chapter
    std::string name;
    std::string icon;
    std::string description;
    int useLevel = 0; ///< the player level needed
    int orders = 0;
    std::string monsterList;
    int needEnergy = 0;
    int goldMoney = 0; ///< with exp, the reward of a win
    int exp = 0;
    std::string awards;
    std::string awardTips;
    int perdayCount = 0; ///< free fights a day
    int gameMoney = 0;   ///< crystals for the first fight beyond them
    std::string time;    ///< the window of a limited gate
    std::string timeConvert;
    int status = 0;
    int failGoldMoney = 0;
    int failExp = 0;
    int discounts = 0;
    int discountsTimes = 0;
    std::vector<amf::Value> awardsList;
    RefList<AwardItem> awardTipsList; ///< what a win may drop
    int isFirstSelected = 0;
    Number prePveGateId = unset;
    int isDefaultOpen = 0;
    int pvegatetype = 0;

    AMF_FIELDS(id, pveId, gateType, name, icon, description, useLevel, orders, monsterList, needEnergy, goldMoney, exp,
               awards, awardTips, perdayCount, gameMoney, time, timeConvert, status, failGoldMoney, failExp, discounts,
               discountsTimes, awardsList, awardTipsList, isFirstSelected, prePveGateId, isDefaultOpen, pvegatetype)
};

} // namespace kordane
