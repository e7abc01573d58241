#pragma once

#include "foundation/utils/Prices.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "platform/amf/Value.h"

namespace kordane {

/// The player's standing in the arena, as the server told it on entering.
struct ArenaState {
    explicit ArenaState(const amf::Value& answer)
        : isFirstPvp(answer["isFirstPvp"].truthy()),
          isPvpAward(answer["isPvpAward"].truthy()),
          nextPvpAwardTime(answer["nextPvpAwardTime"].toNumber()),
          fightsLeft(answer["pvpTodayCount"].toInt()),
          pvpAddedCount(answer["pvpAddedCount"].toInt()),
          basePrice(answer["pvpFightAward"]["addGameMoney"].toInt()),
          goldMoney(answer["goldMoney"].toInt()),
          repute(answer["repute"].toInt()),
          ownRank(answer["ownRank"].toInt()),
          challengers(answer["pvpDTOs"].list<PvpDTO>()) {}

    /// In crystals: twice the base price for the first fight bought, and twice as much for each one after.
    int nextFightPrice() const { return doublingPrice(basePrice, toInt(pvpAddedCount + 1.0)); }

    bool isFirstPvp;
    bool isPvpAward; ///< the last period's award has been collected
    Number nextPvpAwardTime;
    int fightsLeft;
    int pvpAddedCount;
    int basePrice;
    int goldMoney; ///< with `repute`, the award of the player's rank
    int repute;
    int ownRank;
    RefList<PvpDTO> challengers;
};

} // namespace kordane
