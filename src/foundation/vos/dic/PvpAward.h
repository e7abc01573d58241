#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "platform/amf/Record.h"

namespace kordane {

/// One award rule of the arena.
struct PvpAward {
    Number id = unset;
    std::string description;
    int type = 0;
    int rankBegin = 0;
    int rankEnd = 0;
    int goldMoney = 0;
    int exp = 0;
    int repute = 0;
    int failGoldMoney = 0;
    int failExp = 0;
    int failRepute = 0;
    int perdayCount = 0;
    int addGameMoney = 0; ///< crystals for the first fight bought
    std::string boxIcon;
    std::string boxAwards;
    std::string boxAwardTips;
    int status = 0;
    std::vector<amf::Value> awardsList;
    RefList<AwardItem> awardTipsList;
    int rank = 0; ///< set by the client: its place among the rules, from 1
    std::string boxName;

    AMF_FIELDS(id, description, type, rankBegin, rankEnd, goldMoney, exp, repute, failGoldMoney, failExp, failRepute,
               perdayCount, addGameMoney, boxIcon, boxAwards, boxAwardTips, status, awardsList, awardTipsList, rank,
               boxName)
};

} // namespace kordane
