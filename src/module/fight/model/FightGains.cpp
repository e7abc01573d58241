/*
 * Works in two steps: `of` reads the record into plain values without touching the player, and
 * `book` applies those values to the held player. The split lets the caller copy the player's old
 * state in between.
 */
#include "module/fight/model/FightGains.h"

#include <algorithm>

#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

FightGains FightGains::of(const amf::Value& record, const PveGate* gate, bool arena) {
    // A negative amount counts as 0, so a gain can never take anything away.
    const auto amount = [&](const char* key) { return std::max(0, record[key].toInt()); };
    FightGains gains;
    gains.won = record["winside"].toInt() == 1;
    // A win without a gate row falls back to the amounts in the record.
    const bool gateWon = gains.won && !arena && gate;
    gains.money = gateWon ? std::max(0, gate->goldMoney) : amount("goldMoney");
    gains.exp = gateWon ? std::max(0, gate->exp) : amount("exp");
    if (gains.won) gains.awards = record["awards"].list<AwardItem>();
    if (arena) gains.repute = amount("repute");
    if (!gains.won && !arena) gains.backEnergy = amount("back_energy");
    gains.raisedUser = gains.won ? record["userBase"].record<UserBase>() : nullptr;
    return gains;
}

void FightGains::book() const {
    if (raisedUser) GameModel::ins().setUserBase(raisedUser);
    const UserInfoUtil& wallet = GUtil::userInfoUtil();
    wallet.changeUserInfo(ItemConst::ITEM_MONEY_GOLD, money);
    wallet.changeUserInfo(ItemConst::ITEM_EXP, exp);
    // Presence is tested, not the amount: an arena fight that earned 0 repute still books it.
    if (repute) wallet.changeUserInfo(ItemConst::ITEM_REPUTE, *repute);
    if (backEnergy > 0) wallet.changeUserInfo(ItemConst::ITEM_ENERGY, backEnergy);
    AwardUtil::getAwards(awards);
}

} // namespace kordane
