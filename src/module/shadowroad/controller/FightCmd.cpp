#include "module/shadowroad/controller/FightCmd.h"

#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

namespace {

/// An answer may be a map and yet hold no fight: with nobody on a side, the server fought nothing.
bool holdsFight(const amf::Value& record) {
    return record["actFightRoles"].size() > 0 && record["passFihgtRoles"].size() > 0;
}

} // namespace

void FightCost::book() const {
    if (countedGate) countedGate->todayCount = toInt(countedGate->todayCount + 1.0);
    GUtil::userInfoUtil().pay(ItemConst::ITEM_ENERGY, energy);
    if (crystals > 0) GUtil::userInfoUtil().pay(ItemConst::ITEM_MONEY_GAME, crystals);
}

void FightCmd::result(amf::Value record) {
    if (!holdsFight(record)) return unreadable();
    _cost.book();
    fought(std::move(record));
}

} // namespace kordane
