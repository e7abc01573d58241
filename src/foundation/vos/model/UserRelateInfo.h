/*
 * A plain record with no logic of its own: per-player totals, today's counts, times and first-time
 * flags, all of them listed in AMF_FIELDS for the AMF layer.
 */
#pragma once

#include "platform/amf/Record.h"

namespace kordane {

/// The player's counters.
struct UserRelateInfo {
    Number userId = unset;
    int totalGemeMoney = 0;
    // Starts at 1, as isFirstPvp does, while the other counts start at 0, so a default-built
    // record is not all zeros.
    int pveCount = 1;
    int pveFightCount = 0;
    int pveWinCount = 0;
    int inpayTotalGemeMoney = 0;
    int isFirstPvp = 1;
    int pvpTodayCount = 0;
    int pvpAddedCount = 0;
    Number pvpTime = unset;
    int pvpFightCount = 0;
    int pvpWinCount = 0;
    Number pvpAwardTime = unset;
    Number pvpAwardBoxTime = unset;
    int isFirstPayHero = 0;
    int dailySevenHero = 0;
    int secondDayGameMoney = 0;
    int inpayTotalMoney = 0;
    int isFirstEnergy = 0;

    AMF_FIELDS(userId, totalGemeMoney, pveCount, pveFightCount, pveWinCount, inpayTotalGemeMoney, isFirstPvp,
               pvpTodayCount, pvpAddedCount, pvpTime, pvpFightCount, pvpWinCount, pvpAwardTime, pvpAwardBoxTime,
               isFirstPayHero, dailySevenHero, secondDayGameMoney, inpayTotalMoney, isFirstEnergy)
};

} // namespace kordane
